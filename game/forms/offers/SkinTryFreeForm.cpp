/*
 * Picks a skin on each opening, shows it under a turning glow and lends it once the ad has been
 * watched. OnOpen sets mInfo, which ShowSkin and GetTerms then dereference without a check, so it
 * closes the form at once when there is no skin to offer. The grant goes through LendSkin, which
 * stores the choice in TrySkinDataManager and then notifies the shop's listeners.
 */
#include "game/forms/offers/SkinTryFreeForm.h"

#include "engine/fields/Fields.h"
#include "framework/core/KFNotification.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/AdId.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr Vec2 kTriedBackSize{230, 226};
constexpr Vec2 kTriedTableSize{326, 187};
// The step is per frame, not per second: a full turn takes 180 frames, which is 3 seconds at 60
// frames a second.
constexpr float kGlowDegreesPerFrame = -2;

void LendSkin(const KFShopInfo& skin) {
    TrySkinDataManager& tries = TrySkinDataManager::Instance();
    // Every tag other than Card is stored as a table. The id is set before the pushes, so a
    // listener that reads it back finds the new skin.
    if (skin.Tag() == UseShopType::Card) {
        tries.SetCardId(skin.Id());
    } else {
        tries.SetBgId(skin.Id());
    }
    tries.AddTryCount();
    KFNotification::Push(&tries, Notification::EventId_Shop, Notification::Shop_UseItem, static_cast<int>(skin.Tag()));
    KFNotification::Push(&tries, Notification::EventId_Shop, Notification::Shop_Update);
}

}  // namespace

ENGINE_COMPONENT(SkinTryFreeForm);

void SkinTryFreeForm::OnInit(const std::any& userData) {
    CountdownTryOutForm::OnInit(userData);
    // The buttons are bound through ListFields, so those fields must be filled before OnInit runs.
    CloseBtn->Clicked().Connect(this, &SkinTryFreeForm::CloseClick);
    AdBtn->Clicked().Connect(this, [this] { OnAd(); });
}

void SkinTryFreeForm::OnOpen(const std::any& userData) {
    CountdownTryOutForm::OnOpen(userData);
    TrySkinDataManager::Instance().ClearRandomShopInfo();
    mInfo = TrySkinDataManager::Instance().GetRandomShopInfo();
    if (!mInfo) {
        // The player owns every skin, so the ad would earn them nothing.
        Close();
        return;
    }
    StatisticsService::Instance().OnEvent(StatId::kSkinTryOpen);
    ShowSkin();
}

void SkinTryFreeForm::ShowSkin() {
    NameText->SetText(Localized(mInfo->Name()));
    Icon->GetRect().SetSizeDelta(mInfo->Tag() == UseShopType::Card ? kTriedBackSize : kTriedTableSize);
    UIUtils::ReplaceImageInAtlas(*Icon, LocalABGroupManager::Instance().GetDefaultBGIcon(*mInfo));
}

void SkinTryFreeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    CountdownTryOutForm::OnUpdate(elapseSeconds, realElapseSeconds);
    Transform& glow = Effect->GetTransform();
    glow.SetLocalRotation(glow.LocalRotation() * FromEuler({0, 0, kGlowDegreesPerFrame}));
}

void SkinTryFreeForm::CloseClick() {
    StatisticsService::Instance().OnEvent(StatId::kSkinTryClose);
    Close();
}

TryOutForm::Terms SkinTryFreeForm::GetTerms() const {
    // The lambda copies the pointer instead of capturing the form, because the grant may run after
    // the form has closed.
    return {.adId = AdId::kSkinTry,
            .clickStatId = StatId::kSkinTryAdClick,
            .watchedStatId = StatId::kSkinTryAdWatched,
            .grant = [skin = mInfo] { LendSkin(*skin); }};
}

void SkinTryFreeForm::ListFields(Fields& fields) {
    CountdownTryOutForm::ListFields(fields);
    fields("CloseBtn", CloseBtn);
    fields("AdBtn", AdBtn);
    // mText is inherited, but it is bound here, under the name used in this form's layout.
    fields("mText", mText);
    fields("Icon", Icon);
    fields("Effect", Effect);
    fields("NameText", NameText);
}

}  // namespace KF::Main
