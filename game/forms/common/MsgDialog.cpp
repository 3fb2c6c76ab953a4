#include "app/ui/UIComponent.h"
#include "app/ui/UIForm.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/KeepClear.h"
#include "game/shell/GameEntry.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// A tip that goes away by itself. Opened with its text, by UiManager::ShowTips. It keeps clear of what the form under
/// it gives to read or press, whichever form that is by now: the answer to a tap may be another form.
class MsgDialog : public KFForm {
protected:
    void OnInit(const std::any& userData) override {
        KFForm::OnInit(userData);
        messageText = At<Engine::Text>("Image/MessageTxt");
        mPlace = At<Engine::KeepClear>("Image");
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        KFForm::OnUpdate(elapseSeconds, realElapseSeconds);
        KeepClearOfTheFormsBeneath();
    }

    void OnOpen(const std::any& userData) override {
        KFForm::OnOpen(userData);
        const auto* message = std::any_cast<std::string>(&userData);
        messageText->SetText(message ? *message : "");
        KeepClearOfTheFormsBeneath();
        StartRoutine(DelayDesapwn());
    }

private:
    void KeepClearOfTheFormsBeneath() {
        std::vector<Engine::Handle<Engine::Node>> beneath;
        for (App::UIForm* form : GameEntry::UI->GetAllLoadedUIForms()) {
            if (&form->GetNode() != &GetNode()) beneath.emplace(beneath.begin(), form->GetNode());
        }
        mPlace->SetAvoided(std::move(beneath));
    }

    Engine::Routine DelayDesapwn() {
        co_await Engine::Seconds(2);
        Close();
    }

    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::KeepClear> mPlace;
};

ENGINE_COMPONENT(MsgDialog);

}  // namespace KF::Main
