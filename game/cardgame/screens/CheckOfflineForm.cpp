/*
 * Shows a notice that its button closes, with a banner at the bottom while it is open.
 */
#include "game/cardgame/screens/CheckOfflineForm.h"

#include "engine/fields/Fields.h"
#include "game/services/AdService.h"
#include "game/shell/UIFormId.h"

namespace KF::Main {

ENGINE_COMPONENT(CheckOfflineForm);

void CheckOfflineForm::ListFields(Engine::Fields& fields) {
    KFForm::ListFields(fields);
    fields("OkBtn", OkBtn);
}

void CheckOfflineForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    OkBtn->Clicked().Connect(this, [this] { Close(); });
}

void CheckOfflineForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // The banner is requested under this form's id, and OnClose must pass the same id to take it
    // down.
    AdService::Instance().ShowBanner(UIFormId::CheckOfflineForm, AdService::BottomBannerId);
}

void CheckOfflineForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    // A shutdown skips the ad service; only an ordinary close removes the banner.
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::CheckOfflineForm);
}

}  // namespace KF::Main
