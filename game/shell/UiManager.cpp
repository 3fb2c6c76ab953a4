/*
 * Passes requests for forms on to the form layer and decides when the bid screen may open.
 * ShowBidForm holds a bid back while the record try-out is open, and CheckShowBidForm tries again
 * as that form closes. While a round-end ad is due, a routine waits for ResultFormType to change
 * instead. The paths that open the bid end in OpenBidForm, which clears the request.
 */
#include "game/shell/UiManager.h"

#include "app/ui/UIComponent.h"
#include "engine/animation/Tweens.h"
#include "game/cardgame/GameService.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/KFForm.h"
#include "game/shell/UIExtension.h"

namespace KF::Main {

using namespace Engine;

std::optional<int> UiManager::OpenForm(UIFormId uiFormId, std::any userData) {
    return UIExtension::OpenUIForm(uiFormId, std::move(userData));
}

void UiManager::CloseForm(UIFormId uiFormId) {
    // The test comes first because UIExtension::CloseUIForm warns about a form that is neither
    // open nor loading.
    if (IsOpenOrLoading(uiFormId)) UIExtension::CloseUIForm(uiFormId);
}

void UiManager::CloseForm(KFForm& uiForm) {
    GameEntry::UI->CloseUIForm(uiForm.GetUIForm());
}

bool UiManager::HasForm(UIFormId uiFormId, std::string_view uiGroupName) const {
    return UIExtension::HasUIForm(uiFormId, uiGroupName);
}

bool UiManager::IsLoading(UIFormId uiFormId) const {
    return UIExtension::IsLoadingUIForm(uiFormId);
}

KFForm* UiManager::GetForm(UIFormId uiFormId, std::string_view uiGroupName) const {
    return UIExtension::GetUIForm(uiFormId, uiGroupName);
}

std::vector<App::UIForm*> UiManager::GetForms(UIFormId uiFormId) const {
    return UIExtension::GetUIForms(uiFormId);
}

void UiManager::ShowTips(std::string tips) {
    OpenForm(UIFormId::MsgDialog, std::move(tips));
}

bool UiManager::ShowNameForm() {
    if (!PlayerService::Instance().Data.Name().empty()) return false;
    OpenForm(UIFormId::NameForm);
    return true;
}

void UiManager::OfferFreeGold(Engine::Owner asker) {
    const bool hasBonus = PlayerService::Instance().Data.TodayGetBonue() < PlayerService::kDailyBonusCount;
    Tweens::Delay(asker ? asker : Engine::Owner(this), 0.5f,
                  [hasBonus] { Instance().OpenForm(hasBonus ? UIFormId::BonusForm : UIFormId::RouletteForm); });
}

void UiManager::ShowRecord() {
    // Set before the opening, so that a ShowBidForm arriving meanwhile is already held back.
    isShowRecordTryFreeForm = true;
    OpenForm(UIFormId::RecordTryFreeForm);
}

void UiManager::CheckShowBidForm() {
    isShowRecordTryFreeForm = false;
    if (isShowBidForm) ShowBidForm();
}

void UiManager::ShowBidForm() {
    // Read anew on each call: a bid held during the try-out lapses if the game has left GS_Bid by
    // the time CheckShowBidForm repeats it.
    isShowBidForm = GameService::Instance().GetGameState() == GameState::GS_Bid;
    if (!isShowBidForm || isShowRecordTryFreeForm) return;
    // Without this, a second call could leave two routines waiting, and each would open the bid
    // screen.
    mAdWait.Stop();
    if (ResultFormType == GameRoundResultFormType::RoundEndAndShowAd) {
        mAdWait = GameEntry::Platform->StartRoutine(WaitForRoundEndAd());
    } else {
        OpenBidForm();
    }
}

void UiManager::CancelBidForm() {
    isShowBidForm = false;
    mAdWait.Stop();
}

Routine UiManager::WaitForRoundEndAd() {
    while (ResultFormType == GameRoundResultFormType::RoundEndAndShowAd) co_await EndOfFrame();
    OpenBidForm();
}

void UiManager::OpenBidForm() {
    // Cleared before the opening, so that a later CheckShowBidForm does not bid again for the same
    // turn.
    isShowBidForm = false;
    GameBase& game = GameService::Instance().CurGame();
    if (game.Mode() == GameMode::GM_Challenge) {
        game.Super8Bid();
    } else {
        OpenForm(UIFormId::GameBidForm);
    }
}

}  // namespace KF::Main
