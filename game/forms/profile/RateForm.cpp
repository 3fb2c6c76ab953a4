/*
 * Takes a star rating, keeps the lit stars on view for a second, and then either opens the store
 * review or swaps to the thanks panel. clickLock covers that second, so one rating cannot start
 * two routines. Both outcomes end in OnClose, which triggers the guide check and an ad.
 */
#include "game/forms/profile/RateForm.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kStarsShownSeconds = 1;
constexpr int kStarsForReview = 4;

}  // namespace

ENGINE_COMPONENT(RateForm);

void RateForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    RateNode = At("Content/RateNode");
    ThanksNode = At("Content/ThanksNode");
    Hook<KFForm>("Content/RateNode/CloseButton", &KFForm::Close);
    Hook("Content/ThanksNode/BtnClose", &RateForm::OnClickClose);
    for (int index = 0; index < std::ssize(StarList); ++index) {
        const Node& star = RateNode->At("StarNode").Child(index);
        // The index is 0-based and the rating 1-based: the third star has index 2 and rates 3.
        // StarNode needs at least five children, in order from the lowest rating.
        star.Require<Button>().Clicked().Connect(this, [this, index] { OnClickStar(index + 1); });
        StarList[index] = star.At("LitStar");
    }
}

void RateForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    StatisticsService::Instance().OnEvent(StatId::kRateOpen);
    StatisticsService::Instance().OnEvent(StatId::kRateOpenTotal);
    // The same form object can be opened again, so the lock, the stars and the two panels are all
    // put back to their starting state.
    clickLock = false;
    LightStars(0);
    RateNode->SetActive(true);
    ThanksNode->SetActive(false);
}

void RateForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    KFNotification::Push(this, Notification::EventId_Guide, Notification::Guide_Check);
    AdService::Instance().ShowAd(AdId::kHomeAfterGame);
}

void RateForm::LightStars(int count) {
    for (int index = 0; index < std::ssize(StarList); ++index) StarList[index]->SetActive(index < count);
}

void RateForm::OnClickStar(int stars) {
    // The exchange tests and sets the lock in one step, so further taps are dropped until
    // DelayRate releases it.
    if (std::exchange(clickLock, true)) return;
    LightStars(stars);
    StartRoutine(DelayRate(stars));
}

Routine RateForm::DelayRate(int stars) {
    co_await Seconds(kStarsShownSeconds);
    clickLock = false;
    StatisticsService& statistics = StatisticsService::Instance();
    // A rating of 3 sends "Appraise_3_OK", then fails the test for 4 and shows the thanks panel.
    statistics.OnEvent(fmt::format("Appraise_{}_OK", stars));
    statistics.OnEvent(StatId::kRateGiven);
    if (stars >= kStarsForReview) {
        statistics.OnEvent(StatId::kRateStoreReview);
        GameEntry::Platform->GotoReview(stars);
        Close();
    } else {
        RateNode->SetActive(false);
        ThanksNode->SetActive(true);
    }
}

void RateForm::OnClickClose() {
    if (clickLock) return;
    StatisticsService::Instance().OnEvent(StatId::kRateThanksClose);
    Close();
}

}  // namespace KF::Main
