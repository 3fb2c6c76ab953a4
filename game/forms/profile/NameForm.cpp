/*
 * Fills an input field with the player's shown name and, on confirmation, stores the text if it
 * differs from the stored name. Listeners are told only after the name has been set, so they can
 * read it from the player's data.
 */
#include "game/forms/profile/NameForm.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

ENGINE_COMPONENT(NameForm);

void NameForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mBtnOkay.emplace(
        At("Content/BtnOkay"), [this] { OnBtnOkay(); }, Localized("OkayKey"));
    mInputName = At<Engine::InputField>("Content/InputName");
    Hook<KFForm>("Content/CloseButton", &KFForm::Close);
}

void NameForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    StatisticsService::Instance().OnEvent(StatId::kNameOpen);
    mInputName->SetText(PlayerService::Instance().Data.ShownName());
    AdService::Instance().ShowBanner(UIFormId::NameForm, AdService::NativeBannerId);
}

void NameForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::NameForm);
}

void NameForm::OnBtnOkay() {
    const std::string& name = mInputName->GetText();
    if (name.empty()) {
        // An empty field leaves the form open and the stored name untouched.
        UiManager::Instance().ShowTips(Localized("EnterNameKey"));
        return;
    }
    UserData& player = PlayerService::Instance().Data;
    // The comparison is with the stored name, not with the ShownName that filled the field, so
    // where those two differ an untouched field is saved as well. An equal name skips the
    // notification and both events, but the form still closes.
    if (name != player.Name()) {
        player.SetName(name);
        KFNotification::Push(this, Notification::EventId_PlayerInfo, Notification::Player_ChangeName);
        StatisticsService::Instance().OnEvent(StatId::kNameChanged);
        StatisticsService::Instance().OnEvent(StatId::kNameChangedTotal);
    }
    Close();
}

}  // namespace KF::Main
