/*
 * Shows the rules of the dice game with a banner below them, until the close button is pressed.
 * The banner is requested on opening and given up on closing.
 */
#include "engine/fields/Fields.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/KFForm.h"
#include "game/shell/UIFormId.h"

namespace KF::Main {

/// The rules of the dice game. It takes no open data.
class Zedi7HelpForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override {
        KFForm::ListFields(fields);
        fields("CloseBtn", CloseBtn);
    }

protected:
    void OnInit(const std::any& userData) override {
        KFForm::OnInit(userData);
        CloseBtn->Clicked().Connect(this, [this] { Close(); });
    }

    void OnOpen(const std::any& userData) override {
        KFForm::OnOpen(userData);
        // The banner is held under this form's id, and OnClose must name the same id to release
        // it.
        AdService::Instance().ShowBanner(UIFormId::Zedi7HelpForm, AdService::BottomBannerId);
    }

    void OnClose(bool isShutdown, const std::any& userData) override {
        KFForm::OnClose(isShutdown, userData);
        // Counted on each close, a shutdown included, as isShutdown is not looked at here.
        StatisticsService::Instance().OnEvent(StatId::kDiceRulesClose);
        AdService::Instance().CloseBanner(UIFormId::Zedi7HelpForm);
    }

private:
    Engine::Handle<Engine::Button> CloseBtn;
};

ENGINE_COMPONENT(Zedi7HelpForm);

}  // namespace KF::Main
