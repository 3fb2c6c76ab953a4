#pragma once

#include <span>

#include "engine/animation/clips/ClipPlayer.h"
#include "engine/text/Text.h"
#include "framework/core/time/DateTime.h"
#include "game/forms/common/AdLock.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

class KFRouletteInfo;

/// The prize wheel: ten spins a day, free every quarter of an hour and otherwise for an ad. It takes no open data.
class RouletteForm : public KFForm {
public:
    using KFForm::Close;
    /// Ignored while the wheel turns or an ad is awaited.
    void Close() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void WritePrizes();
    /// Closes the form when the day's spins are used up.
    void Refresh();
    Engine::Routine CountDown();
    bool IsLocked() const { return Lock || mAdLock.IsLocked(); }

    void Spin();
    void TurnTo(int sector);
    void TickPastPointer();
    void OnSpinCompleted(int sector);

    void OnAd();
    void OnAdWatched();
    void AdRefresh();

    Engine::Handle<Engine::Node> Roulette;
    Engine::Handle<Engine::Node> ClickHint;
    Engine::Handle<Engine::Button> AdButton;
    Engine::Handle<Engine::Text> LeftTimes;
    Engine::Handle<Engine::Text> CountDownText;
    Engine::Handle<Engine::Button> mSpinButton;
    Engine::Handle<Engine::ClipPlayer> mLamps;
    Engine::Handle<Engine::ClipPlayer> mPointer;

    /// One row for each sector, clockwise from the top.
    std::span<const KFRouletteInfo* const> Info;
    DateTime FreeTime;
    bool NeedAd = false;
    /// While the wheel turns.
    bool Lock = false;
    AdLock mAdLock;
    /// An ad was answered so late that the wheel was already turning: the next spin is free.
    bool mIsSpinOwed = false;
    int mSectorAtPointer = 0;
    Engine::RoutineHandle mCountDown;
};

}  // namespace KF::Main
