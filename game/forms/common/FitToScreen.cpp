#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"

namespace KF::Main {

/// Scales its node down on a screen that is narrower than the node and a margin at each side.
class FitToScreen : public Engine::Component {
public:
    void ListFields(Engine::Fields& fields) override {
        Component::ListFields(fields);
        fields("margin", mMargin);
    }

protected:
    void OnCreate() override { Engine::Screen::Resized().Connect(this, &FitToScreen::Fit); }
    void OnEnable() override { Fit(); }

private:
    void Fit() {
        using namespace Engine;
        const float canvasWidth =
            Rendering::kCanvasHeight * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        GetTransform().SetLocalScale(Vec3(std::min((canvasWidth - 2 * mMargin) / GetRect().Size().x, 1.0f)));
    }

    float mMargin = 0;
};

ENGINE_COMPONENT(FitToScreen);

}  // namespace KF::Main
