#include "engine/text/Text.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// A tip that goes away by itself. Opened with its text, by UiManager::ShowTips.
class MsgDialog : public KFForm {
protected:
    void OnInit(const std::any& userData) override {
        KFForm::OnInit(userData);
        messageText = At<Engine::Text>("Image/MessageTxt");
    }

    void OnOpen(const std::any& userData) override {
        KFForm::OnOpen(userData);
        const auto* message = std::any_cast<std::string>(&userData);
        messageText->SetText(message ? *message : "");
        StartRoutine(DelayDesapwn());
    }

private:
    Engine::Routine DelayDesapwn() {
        co_await Engine::Seconds(2);
        Close();
    }

    Engine::Handle<Engine::Text> messageText;
};

ENGINE_COMPONENT(MsgDialog);

}  // namespace KF::Main
