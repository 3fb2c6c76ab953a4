/*
 * Declares the home screen's form: the engine's lifecycle overrides, the refreshes of what it
 * displays, and the click handlers, which are defined in HomeFormButtons.cpp. HookButtons connects
 * the handlers to their nodes and must come after mUIHead and Zedi7Btn are set, since it uses both
 * without looking them up. From there a click leads out of the form, to another form, to a
 * procedure change or to a value stored in PlayerService.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clips/ClipPlayer.h"
#include "engine/time/Timer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/forms/common/GoldCounter.h"
#include "game/forms/common/UIHead.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The main menu: the player's strip, the two ways to play, and the doors to everything else.
class HomeForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    void FindPlayerStrip();
    void FindRoundToggles();
    void OnNotification(const KFEventArgs& event);

    // HomeFormButtons.cpp
    void HookButtons();
    void OnBtnHead();
    void OnBtnName();
    void OnBtnSetting();
    void OnBtnBonus();
    void OnBtnRoulette();
    void OnBtnShop();
    void OnBtnMission();
    // Local play leaves through a pushed procedure change that carries the room id, while online
    // play opens RoomForm.
    void OnBtnLocal();
    void OnBtnOnline();
    void OnBtnChallenge();
    void OnBtnZedi7();
    // Static because the choice goes straight to PlayerService and touches no field of the form.
    static void OnSelectRoundNum(size_t index);

    void ShowPlayerInfo();
    void ShowName();
    void ShowHead();
    void RefreshExp();
    void RefreshGold(bool init);
    Engine::Routine RouletteCountDown();
    void RefreshTableBg(bool keep);
    void TryShowGuide();
    void RefreshRoundNum();
    void RefreshChallenge();
    /// Puts a lozenge between each two doors that are shown.
    void MarkDoorGaps();
    void RefreshMission();
    void RefreshAB();
    void ReloadHomeBtnByAB();
    static void RefreshNoADsAB();
    void ReportRoundNumChange() const;

    // The gold strip stands above the pop-ups while any flight of coins holds it there.
    void ShowAssetDepth();
    void ResetAssetDepth();
    void ForceResetAssetDepth();

    // Optional because the head is built after the form itself. HookButtons dereferences it
    // without a check, so it must hold a value by then.
    std::optional<UIHead> mUIHead;
    Engine::Handle<Engine::Text> mTextName;
    Engine::Handle<Engine::Image> mTableBg;
    Engine::Handle<Engine::Node> SingleBtnName1;
    Engine::Handle<Engine::Node> OnLineBtnName1;
    Engine::Handle<Engine::Node> SingleBtnName2;
    Engine::Handle<Engine::Node> OnLineBtnName2;
    Engine::Handle<Engine::Text> Level;
    Engine::Handle<Engine::Slider> ExpSlider;
    Engine::Handle<Engine::Text> ExpText;
    Engine::Handle<GoldCounter> Gold;
    Engine::Handle<Engine::Node> GoldIcon;
    // HookButtons fills this handle, BtnRoulette and BtnChallenge from what Hook returns, so none
    // of them may be used before it has run.
    Engine::Handle<Engine::Button> BtnBonus;
    Engine::Handle<Engine::Button> BtnRoulette;
    Engine::Handle<Engine::Text> RouletteTime;
    Engine::Handle<Engine::Button> BtnChallenge;
    // HookButtons connects to this button but does not find it, so the handle has to be filled
    // earlier.
    Engine::Handle<Engine::Button> Zedi7Btn;
    Engine::Handle<Engine::Node> BonusRed;
    Engine::Handle<Engine::Node> RouletteRed;
    Engine::Handle<Engine::Node> MissionRed;
    Engine::Handle<Engine::Node> mDoors;
    std::vector<Engine::Handle<Engine::Toggle>> RoundNumList;
    /// The deals a game when the form opened.
    int OriginRoundNum = 0;
    Engine::Handle<Engine::Canvas> GoldCanvas;
    int mShowDepthCount = 0;
    /// The gold canvas's own sorting order.
    int mUIGroupDepth = 0;
    Engine::Handle<Engine::ClipPlayer> Bid8Animation;
    Engine::Timer mBid8Timer;
    Engine::RoutineHandle mCountDown;
};

}  // namespace KF::Main
