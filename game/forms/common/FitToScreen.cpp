#include "engine/core/Device.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"

namespace KF::Main {

/// Scales its node down on a screen that is narrower than the node.
class FitToScreen : public Engine::Component {
protected:
    void OnCreate() override { Engine::Screen::Resized().Connect(this, &FitToScreen::Fit); }
    void OnEnable() override { Fit(); }

private:
    void Fit() {
        using namespace Engine;
        const float canvasWidth =
            Rendering::kCanvasHeight * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        GetTransform().SetLocalScale(Vec3(std::min(canvasWidth / GetRect().Size().x, 1.0f)));
    }
};

ENGINE_COMPONENT(FitToScreen);

}  // namespace KF::Main
