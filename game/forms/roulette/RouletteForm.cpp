/*
 * Runs a prize wheel whose result is drawn by weight before the wheel moves; the turn only leads
 * to it. Spin draws the sector and locks the form, TurnTo animates, and OnSpinCompleted unlocks
 * the form, books the spin and opens the reward form. Refresh derives the buttons from the stored
 * spin count and free time, and runs CountDown while an ad is needed. A watched ad resets the
 * stored free time and, if the form is open, tries a spin at once. Lock and mAdLock together hold
 * off closing, spinning and asking for another ad.
 */
#include "game/forms/roulette/RouletteForm.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "framework/core/math/KFMath.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRouletteInfo.h"
#include "game/forms/common/RewardedAd.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/StoredTime.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

// A circle holds 16 of these. Half a sector is 11.25 degrees, so kRestSpreadDegrees has to stay
// below that, or the wheel could stop in a neighbouring sector.
constexpr float kSectorDegrees = 22.5f;
/// How far from the middle of its sector the wheel may come to rest.
constexpr float kRestSpreadDegrees = 10;
constexpr double kFreeSpinMinutes = 15;

float WheelAngle(const Node& wheel) {
    return wheel.GetTransform().LocalEulerAngles().z;
}

// Sectors are centred on multiples of kSectorDegrees, hence the half sector added first. At 355
// degrees the sum 366.25 wraps to 6.25, which gives sector 0; at 30 degrees 41.25 / 22.5 gives
// sector 1.
int SectorAtAngle(float degrees) {
    return static_cast<int>(std::fmod(degrees + kSectorDegrees / 2, 360.0f) / kSectorDegrees);
}

}  // namespace

ENGINE_COMPONENT(RouletteForm);

void RouletteForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook<RouletteForm>("Content/CloseButton", &RouletteForm::Close);
    mSpinButton = Hook("Content/Frame/SpinButton", &RouletteForm::Spin);
    AdButton = Hook("Content/AdButton", &RouletteForm::OnAd);
    Roulette = At("Content/Roulette");
    ClickHint = At("Content/Frame/ClickHint");
    LeftTimes = At<Text>("Content/AdButton/Hint/Text");
    CountDownText = At<Text>("Content/AdButton/CountDown/CountDownText");
    mLamps = At<ClipPlayer>("Content/Frame/Lamps");
    mPointer = At<ClipPlayer>("Content/Frame/Pointer");
    Info = AllRows<KFRouletteInfo>();
    WritePrizes();
    StatisticsService::Instance().OnEvent(StatId::kRouletteCreated);
}

void RouletteForm::WritePrizes() {
    for (const KFRouletteInfo* row : Info) {
        // The wheel's children are its sectors, looked up by row Id. OnSpinCompleted looks up the
        // prize by position in Info instead, so the rows must stand in Id order from 0 for the
        // label and the payout to agree.
        if (row->Id() >= 0 && row->Id() < Roulette->ChildCount()) {
            Roulette->Child(row->Id()).Require<Text>().SetText(PlayerService::ToBigNumberString(row->Reward()));
        } else {
            Log::Warning("The wheel has no sector for RouletteInfo row {}.", row->Id());
        }
    }
}

void RouletteForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // Both locks are dropped before Refresh, which may call Close, and Close ignores the call
    // while either is held.
    Lock = false;
    mAdLock.Release();
    mLamps->Stop();
    Roulette->GetTransform().SetLocalEulerAngles(Vec3(0));
    Refresh();
    // Refresh may just have closed the form because the day's spins are used up; then no banner is
    // wanted.
    if (!IsLeave()) AdService::Instance().ShowBanner(UIFormId::RouletteForm, AdService::NativeBannerId);
    StatisticsService::Instance().OnEvent(StatId::kRouletteOpen);
}

void RouletteForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    AdService::Instance().CloseBanner(UIFormId::RouletteForm);
}

void RouletteForm::Close() {
    if (IsLocked()) return;
    StatisticsService::Instance().OnEvent(StatId::kRouletteClose);
    KFForm::Close();
}

void RouletteForm::Refresh() {
    const UserData& player = PlayerService::Instance().Data;
    if (player.TodayPlayRoulette() >= PlayerService::kDailySpinCount) return Close();

    FreeTime = StoredDateTime(player.FreeRouletteTime());
    // A free time of 0 stands for a spin that is free right away; OnAd and OnSpinCompleted both
    // store it for that.
    NeedAd = FreeTime > KFTimeUtils::CurrentNetTime();
    AdButton->GetNode().SetActive(NeedAd);
    ClickHint->SetActive(!NeedAd);
    mSpinButton->SetInteractable(!NeedAd);
    LeftTimes->SetText(std::to_string(PlayerService::kDailySpinCount - player.TodayPlayRoulette()));
    // Refresh can run again while a countdown is going, so the old one is stopped before another
    // starts.
    mCountDown.Stop();
    if (NeedAd) mCountDown = StartRoutine(CountDown());
}

// Rewrites the remaining time every frame. When the time has passed, Refresh works out the buttons
// anew and the spin becomes free without a tap.
Routine RouletteForm::CountDown() {
    do {
        CountDownText->SetText((FreeTime - KFTimeUtils::CurrentNetTime()).ToString("mm\\:ss"));
        co_await NextFrame();
    } while (FreeTime > KFTimeUtils::CurrentNetTime());
    Refresh();
}

void RouletteForm::Spin() {
    if (NeedAd || IsLocked()) return;
    StatisticsService::Instance().OnEvent(StatId::kRouletteSpinTotal);
    const int sector = KFMath::WeightRandom(Info, &KFRouletteInfo::Weight);
    // Checked before Lock is set: only the end of a turn releases that lock, and without a sector
    // there is no turn.
    if (sector < 0) return Log::Warning("The wheel cannot spin: no RouletteInfo row has a positive weight.");

    Lock = true;
    ClickHint->SetActive(false);
    mSpinButton->SetInteractable(false);
    MissionService::Instance().SetProgress(MissionRecordType::kRouletteSpin, 1);
    StatisticsService::Instance().OnEvent(StatId::kRouletteSpin);
    TurnTo(sector);
}

// Turns to a random spot within the sector. With an offset of 4, sector 3 gives 3 * 22.5 + 4 =
// 71.5 degrees; the whole turns added to it lengthen the ride without changing where it ends.
void RouletteForm::TurnTo(int sector) {
    const float from = WheelAngle(*Roulette);
    const float target =
        static_cast<float>(sector) * kSectorDegrees + KFMath::RandomFloatRange(-kRestSpreadDegrees, kRestSpreadDegrees);
    const float wholeTurns = from - target < 180 ? 3 : 2;
    // Remembered from the start, so that the first tick comes when the wheel leaves its present
    // sector, not on the first frame.
    mSectorAtPointer = SectorAtAngle(from);
    mLamps->Play("chase");
    Tweens::RotateLocal(*Roulette, {0, 0, target + wholeTurns * 360}, KFMath::RandomFloatRange(4, 5), Turn::Full)
        .SetEase(Ease::OutCubic)
        .SetOwner(WhileOpen())
        .OnUpdate([this] { TickPastPointer(); })
        .OnComplete([this, sector] { OnSpinCompleted(sector); });
}

// Runs on each update of the tween. Crossing several sectors between two updates gives a single
// tick, since only the last sector and the present one are compared.
void RouletteForm::TickPastPointer() {
    const int sector = SectorAtAngle(WheelAngle(*Roulette));
    if (std::exchange(mSectorAtPointer, sector) == sector) return;
    SoundExtension::PlaySound(SoundId::kWheelTick);
    mPointer->Play("tick");
}

void RouletteForm::OnSpinCompleted(int sector) {
    // Released before the Refresh below, which closes the form after the last spin of the day and
    // could not do so under the lock.
    Lock = false;
    mLamps->Play("flash");

    UserData& player = PlayerService::Instance().Data;
    player.SetTodayPlayRoulette(player.TodayPlayRoulette() + 1);
    const DateTime nextFree = KFTimeUtils::CurrentNetTime().AddMinutes(kFreeSpinMinutes);
    // An owed spin makes the next one free at once; otherwise it is free 15 minutes from now. The
    // exchange clears the debt, so it is paid only once.
    player.SetFreeRouletteTime(std::exchange(mIsSpinOwed, false) ? 0 : KFTimeUtils::DateTime2SJC(nextFree));
    StatisticsService::Instance().OnEvent(StatId::kRoulettePrize);
    StatisticsService::Instance().OnEvent(StatId::kRoulettePrizeTotal);

    const auto reward = std::make_shared<RewardData>();
    reward->ItemList.push_back({.Id = RewardKind::kGold, .Num = Info[sector]->Reward(), .Index = sector + 1});
    UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
    Refresh();
}

void RouletteForm::OnAd() {
    if (IsLocked()) return;
    StatisticsService::Instance().OnEvent(StatId::kRouletteAdClickTotal);
    StatisticsService::Instance().OnEvent(StatId::kRouletteAdClick);
    // The callback captures no form and looks for an open one when it runs, because the form may
    // have closed during the ad. The stored time is reset first, so the spin is kept in either
    // case.
    ShowRewardedAd(AdId::kRouletteSpin, this, mAdLock, [] {
        // When the player has left meanwhile, the spin waits for them.
        PlayerService::Instance().Data.SetFreeRouletteTime(0);
        StatisticsService::Instance().OnEvent(StatId::kRouletteAdWatched);
        if (auto* open = dynamic_cast<RouletteForm*>(UiManager::Instance().GetForm(UIFormId::RouletteForm))) {
            open->OnAdWatched();
        }
    });
}

void RouletteForm::OnAdWatched() {
    // Read before Spin, which sets Lock itself. If the wheel is already turning, Spin below does
    // nothing and the debt is settled in OnSpinCompleted.
    mIsSpinOwed = Lock;
    AdRefresh();
    Spin();
}

// Clears NeedAd, without which Spin would refuse, and stops the countdown, whose end would call
// Refresh.
void RouletteForm::AdRefresh() {
    NeedAd = false;
    mCountDown.Stop();
    AdButton->GetNode().SetActive(false);
    ClickHint->SetActive(false);
}

}  // namespace KF::Main
