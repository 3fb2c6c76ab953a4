/*
 * Runs the record button, whose label either counts down a subscription or advertises it. CheckSub
 * refreshes the subscription data, and from then on OnUpdate chooses between the two looks each
 * frame. mIsEnd and mShownRecordSeconds keep the frames from repeating work: the first guards the
 * advert, the second the label.
 */
#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/text/Text.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/GameForm.h"
#include "game/data/ShopId.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

// Whole days hide the rest: 90000 s gives "1Day". Below a day, 3725 s gives "01:02:05", and below
// an hour 125 s gives "02:05".
std::string RecordTimeLabel(std::chrono::seconds left) {
    const auto days = std::chrono::floor<std::chrono::days>(left).count();
    if (days >= 1) return fmt::format("{0}Day", days);
    const std::chrono::hh_mm_ss clock(left);
    const std::string minutes = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
    return clock.hours().count() >= 1 ? fmt::format("{:02}:{}", clock.hours().count(), minutes) : minutes;
}

}  // namespace

void GameForm::CheckSub() {
    // Cleared so that the next OnUpdate may start the advert afresh if there is no subscription.
    mIsEnd = false;
    const bool subscribed = PlayerService::Instance().CheckSub(ShopId::kCardRecord);
    GameService::Instance().IsCardRecord = subscribed;
    mSubData = PlayerService::Instance().GetSubItem(ShopId::kCardRecord);

    if (subscribed && !UiManager::Instance().IsOpenOrLoading(UIFormId::GameCardRecord)) {
        UiManager::Instance().OpenForm(UIFormId::GameCardRecord);
    } else {
        PushTableEvent(Notification::GTE_SetCardClean);
    }
}

void GameForm::OnBtnRecord() {
    UiManager& ui = UiManager::Instance();
    if (ui.IsOpenOrLoading(UIFormId::GameCardRecord)) {
        ui.CloseForm(UIFormId::GameCardRecord);
    } else if (PlayerService::Instance().CheckSub(ShopId::kCardRecord)) {
        ui.OpenForm(UIFormId::GameCardRecord, BtnRecord);
    } else {
        ui.OpenForm(UIFormId::RecordBuyForm);
    }
}

void GameForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KFForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (mSubData && PlayerService::Instance().CheckSub(*mSubData)) {
        // mIsEnd turns true on the first frame without a subscription, so the pulse starts once
        // and is not restarted every frame. ShowRecordTime clears it again.
        ShowRecordTime();
    } else if (!std::exchange(mIsEnd, true)) {
        AdvertiseRecord();
    }
}

void GameForm::ShowRecordTime() {
    mIsEnd = false;
    if (mSequence.IsActive()) StopRecordPulse();
    // The time left is divided by 1000 to get seconds, and a negative rest counts as 0. The text
    // is rebuilt only when the second changes.
    const int64_t seconds = std::max<int64_t>(PlayerService::Instance().GetSubLeftTime(*mSubData) / 1000, 0);
    if (std::exchange(mShownRecordSeconds, seconds) != seconds) {
        mBtnRecordTime->SetText(RecordTimeLabel(std::chrono::seconds(seconds)));
    }
}

void GameForm::AdvertiseRecord() {
    // Forgetting the value makes a later subscription write its label even if the seconds happen
    // to be equal.
    mShownRecordSeconds.reset();
    mBtnRecordTime->SetText(Localized("SeeCardsKey"));
    UiManager::Instance().CloseForm(UIFormId::GameCardRecord);

    StopRecordPulse();
    mSequence = Tweens::NewSequence(BtnRecord);
    // Two beats of 1 s each, followed by 2 s of rest, make a cycle of 4 s.
    for (const float scale : {1.1f, 1.0f, 1.1f, 1.0f}) mSequence.Append(Tweens::Scale(*BtnRecord, scale, 0.5f));
    mSequence.AppendInterval(2).SetLoops(Tween::kForever);
}

void GameForm::StopRecordPulse() {
    mSequence.Kill();
    // A killed sequence can stop in mid-beat, so the scale is put back by hand.
    BtnRecord->GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace KF::Main
