/*
 * Shows the rules of the daily challenge, above the table or away from it. The opener may pass a
 * callback in HelpFormData, which is kept for as long as the page is open and called when the
 * player presses close.
 */
#include "game/forms/challenge/DailyChallengeHelpForm.h"

#include "engine/fields/Fields.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

/// Away from the table, the page makes room for the bottom banner.
constexpr float kRulesLiftOverBanner = 31.1f;

}  // namespace

ENGINE_COMPONENT(DailyChallengeHelpForm);

void DailyChallengeHelpForm::ListFields(Engine::Fields& fields) {
    KFForm::ListFields(fields);
    fields("CloseBtn", CloseBtn);
    fields("Content", Content);
}

void DailyChallengeHelpForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    CloseBtn->Clicked().Connect(this, &DailyChallengeHelpForm::DoClose);
}

void DailyChallengeHelpForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    StatisticsService::Instance().OnEvent(StatId::kChallengeHelpOpen);
    // The pointer form of any_cast gives null for empty or other data, so the page also opens
    // without a callback.
    if (const auto* data = std::any_cast<std::shared_ptr<HelpFormData>>(&userData)) mHelpFormData = *data;
    const bool isAtTable = UiManager::Instance().HasForm(UIFormId::GameForm);
    Content->GetTransform().SetLocalPosition({0, isAtTable ? 0 : kRulesLiftOverBanner, 0});
}

void DailyChallengeHelpForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    // Gives up this form's hold on the data, and keeps an old callback from running after a later
    // opening without data.
    mHelpFormData = nullptr;
}

void DailyChallengeHelpForm::DoClose() {
    // Comes before Close, since OnClose lets go of the data.
    if (mHelpFormData && mHelpFormData->CloseCallBack) mHelpFormData->CloseCallBack(true);
    Close();
}

}  // namespace KF::Main
