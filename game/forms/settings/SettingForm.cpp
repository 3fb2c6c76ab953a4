/*
 * Adds the privacy policy and consent buttons to the shared settings screen and passes their taps
 * to the platform component. The two buttons are bound by name through ListFields and connected in
 * OnInit. Closing the form does more than hide it: it reports the closing and may ask the platform
 * for the consent request.
 */
#include "engine/fields/Fields.h"
#include "game/forms/settings/SettingFormBase.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {

using namespace Engine;

/// The settings away from the table, with the privacy policy and the player's consent.
class SettingForm : public SettingFormBase {
public:
    using SettingFormBase::Close;
    // The shared close button reaches this override too, since the base hooks it to the virtual
    // KFForm::Close.
    void Close() override;
    void ListFields(Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    static void ShowEnterAnimation() { StatisticsService::Instance().OnEvent(StatId::kSettingOpen); }
    void OnPrivacyPolicyButton() { GameEntry::Platform->PrivacyPolicy(); }
    void OnContentStatusButton();

    Handle<Button> PrivacyPolicyButton;
    Handle<Button> ContentStatusButton;
};

ENGINE_COMPONENT(SettingForm);

// The names are the keys under which the handles are bound. They must be bound before OnInit,
// which uses both without testing them.
void SettingForm::ListFields(Fields& fields) {
    SettingFormBase::ListFields(fields);
    fields("PrivacyPolicyButton", PrivacyPolicyButton);
    fields("ContentStatusButton", ContentStatusButton);
}

void SettingForm::OnInit(const std::any& userData) {
    SettingFormBase::OnInit(userData);
    PrivacyPolicyButton->Clicked().Connect(this, &SettingForm::OnPrivacyPolicyButton);
    ContentStatusButton->Clicked().Connect(this, &SettingForm::OnContentStatusButton);
}

void SettingForm::OnOpen(const std::any& userData) {
    SettingFormBase::OnOpen(userData);
    ShowEnterAnimation();
    // Hidden on every opening, which also meets the condition in Close for sending the consent
    // request.
    ContentStatusButton->GetNode().SetActive(false);
}

void SettingForm::Close() {
    SettingFormBase::Close();
    ReportClose();
    // Tests the node's own flag, not whether its parents are active, so closing the form just
    // before does not affect the answer.
    if (!ContentStatusButton->GetNode().IsActiveSelf()) GameEntry::Platform->CMPPolicyRequest();
}

void SettingForm::OnContentStatusButton() {
    GameEntry::Platform->CMPPolicyReset();
    ContentStatusButton->GetNode().SetActive(false);
}

}  // namespace KF::Main
