/*
 * Offers the player a stretch of time without ads, either as a new period or as time added to one
 * that is running; OffersNewPeriod decides between the two throughout. OnOpen sets the texts and
 * the bar, and OnUpdate keeps the time left current. The remove button grants the time at once or
 * after a rewarded ad, with both ways ending in noADsSuccess. NoADsTryFreeFormStaticData is shared
 * beyond a single opening and carries the player's last answer to the next one.
 */
#include "game/forms/offers/NoADsTryFreeForm.h"

#include "engine/time/FrameDemand.h"
#include "framework/core/time/KFTimeUtils.h"
#include "game/forms/common/RewardedAd.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(NoADsTryFreeForm);

void NoADsTryFreeForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mTitleText = At<Text>("Content/Image_3/Text");
    mSlider = At<Slider>("Content/Slider");
    mSliderTime = At<Text>("Content/Slider/Text");
    mDescText = At<Text>("Content/Text");
    mIconNode = At("Content/RemoveBtn/AdNode/IconNode");
    mRemoveBtn = Hook("Content/RemoveBtn", &NoADsTryFreeForm::OnRemoveBtnClick);
    mCloseBtn = Hook("Content/CloseBtn", &NoADsTryFreeForm::OnCloseBtnClick);
}

void NoADsTryFreeForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    StatisticsService::Instance().OnEvent(StatId::kNoAdsOfferOpen);
    // The pointer form of any_cast gives null for empty or different data instead of throwing, and
    // the defaults then apply.
    const auto* offer = std::any_cast<NoADsTryFreeFormData>(&userData);
    mNoADsTryFreeFormData = offer ? *offer : NoADsTryFreeFormData();

    PlayerService& player = PlayerService::Instance();
    // True when a new period is offered after an earlier grant. The bar then appears at zero under
    // the second title.
    const bool hasRunOut = OffersNewPeriod() && NoADsTryFreeFormStaticData::Get().IsShowSlider;
    const int seconds = OffersNewPeriod() ? player.GetCloseAD_time() : player.GetCloseAD_Add_time();
    mTitleText->SetText(Localized(hasRunOut ? "NoADsTitle2Key" : "NoADsTitle1Key"));
    // Whole minutes, rounded down: 90 seconds reads as 1.
    mDescText->SetText(Localized("NoADsDescKey", seconds / 60));
    mIconNode->SetActive(NeedsAd());
    mSlider->GetNode().SetActive(hasRunOut || !OffersNewPeriod());
    // The bar is cleared first because ShowTimeLeft leaves it alone for a new period or one that
    // has ended.
    ShowBar(0, 0);
    ShowTimeLeft();
}

void NoADsTryFreeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KFForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // The time left is read from the clock.
    Engine::FrameDemand::Next();
    ShowTimeLeft();
}

bool NoADsTryFreeForm::NeedsAd() const {
    // Added time costs an ad in every case. A new period costs one once IsGetFreeNoADs returns
    // true, which marks the free grant as used.
    return !OffersNewPeriod() || PlayerService::Instance().IsGetFreeNoADs();
}

void NoADsTryFreeForm::ShowTimeLeft() {
    if (OffersNewPeriod()) return;
    const auto period = PlayerService::Instance().GetAddNoADs();
    const int64_t left = period->EndTime() - KFTimeUtils::CurrentTimeMillis();
    if (left <= 0) return;
    // The division is done in floating point, so 45000 ms left of 60000 gives 0.75 and not 0.
    ShowBar(static_cast<float>(static_cast<double>(left) / period->EffectiveTotalDuration()), left);
}

void NoADsTryFreeForm::ShowBar(float share, int64_t millis) {
    mSlider->SetValue(share);
    mSliderTime->SetText(TimeSpan::FromMilliseconds(static_cast<double>(millis)).ToString("hh\\:mm\\:ss"));
}

void NoADsTryFreeForm::OnRemoveBtnClick() {
    if (!NeedsAd()) {
        noADsSuccess(true, true);
        Close();
        return;
    }
    // Read before the ad starts, so that the grant matches the offer the player accepted.
    const bool isOpen = OffersNewPeriod();
    ShowRewardedAd(isOpen ? AdId::kNoAdsOpen : AdId::kNoAdsAddTime, [this, isOpen, isStillOpen = WhileOpen()] {
        // The grant does not depend on the form still being open; closing does.
        noADsSuccess(isOpen, false);
        if (isStillOpen) Close();
    });
}

void NoADsTryFreeForm::OnCloseBtnClick() {
    NoADsTryFreeFormStaticData& answers = NoADsTryFreeFormStaticData::Get();
    if (OffersNewPeriod()) {
        GameEntry::Platform->SetAdBlockingStatus(false);
        PlayerService::Instance().OpenNoADsCD();
        // After a refusal, the next offer of a new period opens with the first title and no bar.
        answers.IsShowSlider = false;
    } else {
        // The time of the refusal is kept until an accepted extension sets it back to 0.
        answers.RecordTriggerTime = KFTimeUtils::CurrentTimeMillis();
    }
    Close();
}

void NoADsTryFreeForm::noADsSuccess(bool isOpen, bool isFree) {
    NoADsTryFreeFormStaticData& answers = NoADsTryFreeFormStaticData::Get();
    answers.IsShowSlider = true;
    GameEntry::Platform->SetAdBlockingStatus(true);
    PlayerService::Instance().AddNoADs(isOpen);
    if (isOpen) {
        if (isFree) PlayerService::Instance().SetFreeNoADs();
        UiManager::Instance().ShowTips(Localized("NoADsTipsKey"));
        if (AdService::ConfiguredAdFreeMode() == AdFreeMode::OnlyRewarded) AdService::Instance().BuyDelAd();
    } else {
        answers.RecordTriggerTime = 0;
    }
    // "1" stands for a free grant and "2" for one earned by an ad; the parameter has to be in
    // place before the event is sent.
    StatisticsService::Instance().SetParam("Value", isFree ? "1" : "2");
    StatisticsService::Instance().OnEvent(StatId::kNoAdsGranted);
}

}  // namespace KF::Main
