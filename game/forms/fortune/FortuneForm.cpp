/*
 * Offers four charms, each claimed free at first and by ad once its cool-down has passed. A click
 * is sorted by the slot's stored end time, and both kinds of claim meet in RecordClaim and
 * Celebrate. The form closes in two stages, shrinking the slots before the real close. On closing,
 * either this form or the celebration asks for the table's banner back, depending on whether a
 * claim was made.
 */
#include "game/forms/fortune/FortuneForm.h"

#include "engine/animation/Tweens.h"
#include "engine/time/FrameDemand.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/forms/common/RewardedAd.h"
#include "game/forms/fortune/FortuneEffectForm.h"
#include "game/services/AdId.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/StoredTime.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

/// Each slot takes a little longer than the one before it to grow or shrink.
constexpr std::array kSlotScaleSeconds{0.1f, 0.15f, 0.2f, 0.25f};
// These grow with the index, as the durations do, so the last slot is also the last to finish.
// HideFadeEffect relies on that.
constexpr std::array kSlotHideDelays{0.05f, 0.1f, 0.15f, 0.2f};

}  // namespace

ENGINE_COMPONENT(FortuneForm);

void FortuneForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mText_Title = At<Text>("Contain/TopNode/Text_Title");
    mText_TotalFortuneValue = At<Text>("Contain/TopNode/Text_TotalFortuneValue");
    Hook("Contain/TopNode/Button_Close", &FortuneForm::ClickButton_Close);
    const Node& content = At("Contain/Scroll View/Viewport/Content");
    for (int i = 0; i < kSlotCount; ++i) {
        mItems[i] = content.At(KFString::Format("Item_{0}", i + 1));
        // The nodes are named from 1 but the index runs from 0: "Item_1" is slot 0, and clicks
        // report 0.
        mFortuneItemArray[i].emplace(i, *mItems[i], mFortuneValues[i], [this](int index) { OnClick(index); });
    }
}

void FortuneForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // The last claim's celebration may still be playing, and would bring the banner back too early.
    UiManager::Instance().CloseForm(UIFormId::FortuneEffectForm);
    mIsShowEffect = false;
    mIsHiding = false;
    ShowFadeEffect();
    // Comes before the slots are refreshed, so that they are drawn from the new day's data.
    CheckRefreshDaily();
    for (auto& item : mFortuneItemArray) item->Refresh();
    Refresh();
}

void FortuneForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KFForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // The count-downs and the day are read from the clock.
    Engine::FrameDemand::Next();
    CheckRefreshDaily();
    for (auto& item : mFortuneItemArray) item->RefreshCD();
}

void FortuneForm::Close() {
    // The real close waits for the slots to shrink. A further call meanwhile does nothing, so the
    // animation is not restarted.
    if (!std::exchange(mIsHiding, true)) HideFadeEffect([this] { KFForm::Close(); });
}

void FortuneForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    mFading.Reset();
    if (!mIsShowEffect) KFNotification::Push(this, Notification::EventId_Game, Notification::ReOpenTopBanner);
}

void FortuneForm::CheckRefreshDaily() {
    PlayerService& player = PlayerService::Instance();
    // Asked each frame, so a day that begins while the form is open is noticed. On the same day it
    // ends here.
    if (IsStoredTimeToday(player.Data.LastDailyRefresh())) return;
    player.CheckRefreshDaily();
    Refresh();
}

void FortuneForm::Refresh() {
    const std::string today = KFTimeUtils::GetShowTime(KFTimeUtils::CurrentTimeMillis() / kMillisPerSecond, 1);
    mText_Title->SetText(Localized("FortuneTitleKey", today));
    mText_TotalFortuneValue->SetText(KFString::Format("{0}%", PlayerService::Instance().GetFortuneTotalValue()));
}

void FortuneForm::ShowFadeEffect() {
    for (int i = 0; i < kSlotCount; ++i) {
        mItems[i]->GetTransform().SetLocalScale(Vec3(0));
        // The same value is used as delay and duration. Slot 0 grows from 0.1 to 0.2 seconds, slot
        // 3 from 0.25 to 0.5.
        ScaleSlot(i, 1, kSlotScaleSeconds[i]);
    }
}

void FortuneForm::HideFadeEffect(std::function<void()> onDone) {
    // Drops any growth still under way, which would otherwise pull against the shrinking.
    mFading.Reset();
    Tween last;
    // The loop keeps the tween of slot 3, which ends at 0.2 + 0.25 = 0.45 seconds. Slot 2 is done
    // at 0.35, so nothing is still shrinking when onDone runs.
    for (int i = 0; i < kSlotCount; ++i) last = ScaleSlot(i, 0, kSlotHideDelays[i]);
    last.OnComplete(std::move(onDone));
}

Tween FortuneForm::ScaleSlot(int index, float to, float delay) {
    return Tweens::Scale(*mItems[index], to, kSlotScaleSeconds[index]).SetDelay(delay).SetOwner(mFading);
}

void FortuneForm::OnClick(int index) {
    if (mIsHiding) return;
    // Zero means a free claim, a time already reached means a claim by ad, and a time still ahead
    // means that the click is ignored.
    const int64_t endTime = mFortuneItemArray[index]->EndTime();
    if (endTime == 0) {
        ShowEfectForm(index, true);
    } else if (endTime <= KFTimeUtils::CurrentTimeMillis()) {
        ClaimByAd(index);
    }
}

void FortuneForm::ClaimByAd(int index) {
    ShowRewardedAd(AdId::kFortune, [index] {
        // The form is looked up when the ad has been watched rather than captured beforehand,
        // since it may have closed in between.
        auto* open = dynamic_cast<FortuneForm*>(UiManager::Instance().GetForm(UIFormId::FortuneForm));
        if (open) return open->ShowEfectForm(index, false);
        // The player has left the charms meanwhile, and is shown the claim wherever they are.
        RecordClaim(index, false);
        Celebrate(index);
    });
}

void FortuneForm::RecordClaim(int index, bool isFree) {
    // The cool-downs are in seconds and the clock in milliseconds: slot 0 ends 30 * 1000 = 30000
    // ms from now.
    const int64_t endTime = KFTimeUtils::CurrentTimeMillis() + mFortuneCDs[index] * kMillisPerSecond;
    PlayerService::Instance().SetFortuneItem(index, mFortuneValues[index], endTime);
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.SetParam("Value", isFree ? "1" : "2");
    // Counted from 1, so slot 0 is reported as "001".
    statistics.SetParam("ID", KFString::Format("00{0}", index + 1));
    statistics.OnEvent(StatId::kFortuneClaim);
}

void FortuneForm::ShowEfectForm(int index, bool isFree) {
    // Must be set before the close, because OnClose reads it to leave the banner to the
    // celebration. It also holds if the form was already hiding when the ad ended.
    mIsShowEffect = true;
    RecordClaim(index, isFree);
    Close();
    Celebrate(index);
}

void FortuneForm::Celebrate(int index) {
    UiManager::Instance().OpenForm(UIFormId::FortuneEffectForm, FortuneEffectFormData{index, mFortuneValues[index]});
}

}  // namespace KF::Main
