#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "framework/core/KFInstance.h"
#include "game/cardgame/GameRoundResultFormType.h"
#include "game/shell/UIFormId.h"

namespace App {
class UIForm;
}

namespace KF::Main {

class KFForm;

/// The way by which all game code opens and closes forms. It also holds the bid screen back while something else has
/// the player's attention.
class UiManager : public KFInstance<UiManager> {
public:
    /// The serial id; no value when the opening is refused.
    std::optional<int> OpenForm(UIFormId uiFormId, std::any userData = {});
    /// Closes the form, or cancels its loading; does nothing when it is neither open nor loading.
    void CloseForm(UIFormId uiFormId);
    void CloseForm(KFForm& uiForm);

    bool HasForm(UIFormId uiFormId, std::string_view uiGroupName = {}) const;
    bool IsLoading(UIFormId uiFormId) const;
    bool IsOpenOrLoading(UIFormId uiFormId) const { return HasForm(uiFormId) || IsLoading(uiFormId); }
    KFForm* GetForm(UIFormId uiFormId, std::string_view uiGroupName = {}) const;
    std::vector<App::UIForm*> GetForms(UIFormId uiFormId) const;

    void ShowTips(std::string tips);
    /// Asks for a name when the player has none; false when they have one.
    bool ShowNameForm();
    /// Where a player who is short of gold is sent, half a second after the tip: to the daily bonus while it lasts at
    /// the tap, and then to the wheel. Nothing opens once `asker` is gone; without one, it always opens.
    void OfferFreeGold(Engine::Owner asker = {});

    /// Opens the try-out of the played-cards record; the bid screen waits for it.
    void ShowRecord();
    /// For the try-out form, as it closes.
    void CheckShowBidForm();
    /// It is the human's turn to bid.
    void ShowBidForm();
    /// Forgets a bid screen that is being held back, when its deal is over.
    void CancelBidForm();

    bool isShowRecordTryFreeForm = false;
    bool isShowBidForm = false;
    /// Written by the game at the end of each deal; the result forms set it back to None.
    int ResultFormType = GameRoundResultFormType::None;

private:
    Engine::Routine WaitForRoundEndAd();
    void OpenBidForm();

    Engine::RoutineHandle mAdWait;
};

}  // namespace KF::Main
