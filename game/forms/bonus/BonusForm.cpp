/*
 * Shows the day's gold gifts and lets the player claim the next one. The form keeps no count:
 * Refresh draws the bar, the steps and the button from what FreeGold reports. A click goes to
 * FreeGold::Claim, which calls back once the gift is paid, and the form then draws itself again.
 */
#include "game/forms/bonus/BonusForm.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/forms/bonus/FreeGold.h"
#include "game/forms/common/ButtonColour.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UIFormId.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(BonusForm);

void BonusForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook<BonusForm>("Content/CloseButton", &BonusForm::Close);
    mClaimButton = Hook("Content/GetButton", &BonusForm::OnClaim);
    AdMark = mClaimButton->GetNode().At("Content/IconNode");
    Progress = At<Slider>("Content/ProgressNode");
    for (Node* step : At("Content/ProgressNode/ItemNode").Children()) {
        // A step's id is its place among its siblings, counted from 0 and compared with the day's
        // claims. The order of the nodes in the layout is thus the order of the gifts.
        BonusItemList.emplace_back(*step, step->SiblingIndex());
    }
    StatisticsService::Instance().OnEvent(StatId::kBonusCreated);
}

void BonusForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    Refresh();
    AdService::Instance().ShowBanner(UIFormId::BonusForm, AdService::NativeBannerId);
    StatisticsService::Instance().OnEvent(StatId::kBonusOpen);
}

void BonusForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    // On shutdown the ad service is left alone.
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::BonusForm);
}

void BonusForm::Close() {
    KFForm::Close();
    StatisticsService::Instance().OnEvent(StatId::kBonusClose);
    KFNotification::Push(this, Notification::EventId_Guide, Notification::Guide_Check);
}

// With five steps and three claims made, the bar stands at (3 - 1) / (5 - 1) = 0.5. The cast to
// float keeps the division from dropping the fraction.
void BonusForm::Refresh() {
    // The first step stands at the bar's start, and the last at its end.
    Progress->SetValue(static_cast<float>(FreeGold::ClaimsToday() - 1) / (PlayerService::kDailyBonusCount - 1));
    for (BonusItem& item : BonusItemList) item.Refresh();
    const bool needsAd = FreeGold::NeedsAd();
    AdMark->SetActive(needsAd);
    SetButtonColour(*mClaimButton, needsAd ? "purple" : "green");
}

void BonusForm::OnClaim() {
    // The answer may come after an ad, when the form is gone, so the callback holds a Handle and
    // tests it rather than keeping a bare pointer.
    FreeGold::Claim({.onPaid = [form = Handle<BonusForm>(this)] {
        if (form) form->Refresh();
    }});
}

}  // namespace KF::Main
