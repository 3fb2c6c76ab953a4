#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

/// Gives the click to a button whose action plays none itself.
class ClickSound : public Engine::Component {
protected:
    void OnStart() override {
        GetNode().Require<Engine::Button>().Clicked().Connect(this, [] { SoundExtension::PlaySound(SoundId::kClick); });
    }
};

ENGINE_COMPONENT(ClickSound);

}  // namespace KF::Main
