/*
 * Shows six heads, frames the one in use and stores a new choice in the player's data. The layout
 * holds a single head; OnInit wraps it, and ShowHeadImg clones the rest the first time the form
 * opens. Head ids run from 1 to 6, while the list is indexed from 0.
 */
#include "game/forms/profile/HeadForm.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/BuiltInHead.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UIFormId.h"

namespace KF::Main {
namespace {

constexpr int kChoosableHeads = 6;

}  // namespace

ENGINE_COMPONENT(HeadForm);

void HeadForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook<KFForm>("Content/BtnClose", &KFForm::Close);
    // The list owns the head and mUIHead only refers to it. The unique_ptr keeps the object at the
    // same address when the vector grows.
    mUIHead = *mHeadList.emplace_back(std::make_unique<UIHead>(At("Content/ScrollView/Viewport/Content/UIHead")));
}

void HeadForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    ShowHeadImg();
    AdService::Instance().ShowBanner(UIFormId::HeadForm, AdService::NativeBannerId);
}

void HeadForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::HeadForm);
}

void HeadForm::ShowHeadImg() {
    const Engine::Node& first = mUIHead->GetNode();
    // Later openings find six heads already there and add none, but the pictures, handlers and
    // frames below are set again each time.
    while (std::ssize(mHeadList) < kChoosableHeads) {
        mHeadList.push_back(std::make_unique<UIHead>(first.Clone(first.Parent())));
    }
    for (int headId = 1; headId <= kChoosableHeads; ++headId) {
        UIHead& head = *mHeadList[headId - 1];
        head.SetHeadImg(BuiltInHead::Path(headId), [this, headId] { OnSelectHead(headId); });
        head.SetFrameVisible(headId == PlayerService::Instance().Data.IconId());
    }
}

void HeadForm::OnSelectHead(int headId) {
    UserData& player = PlayerService::Instance().Data;
    // Tapping the head in use does nothing, and the form stays open.
    if (headId == player.IconId()) return;
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.ClearParam();
    statistics.SetParam("headId", std::to_string(headId));
    statistics.OnEvent(StatId::kHeadChanged);
    player.SetIconId(headId);
    // The id is stored before the push, so listeners that read the player's data see the new head.
    KFNotification::Push(this, Notification::EventId_PlayerInfo, Notification::Player_ChangeHead);
    Close();
}

}  // namespace KF::Main
