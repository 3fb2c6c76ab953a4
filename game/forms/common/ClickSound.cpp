#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

/// Makes the button or toggle on its node click, for an action that plays no click of its own.
class ClickSound : public Engine::Component {
protected:
    void OnStart() override {
        auto* toggle = GetNode().GetComponent<Engine::Toggle>();
        Engine::Signal<>& clicked = toggle ? toggle->Clicked() : GetNode().Require<Engine::Button>().Clicked();
        clicked.Connect(this, [] { SoundExtension::PlaySound(SoundId::kClick); });
    }
};

ENGINE_COMPONENT(ClickSound);

}  // namespace KF::Main
