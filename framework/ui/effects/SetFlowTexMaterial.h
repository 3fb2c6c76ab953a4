#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Material;
class Shader;
}  // namespace Engine

namespace KF {

/// Sweeps a light across the image on its node. Between sweeps the image has no material and nothing is redrawn.
/// On any other graphic it does nothing.
class SetFlowTexMaterial : public Engine::Component {
public:
    /// Starts a sweep of that many seconds, in place of any that is running.
    void OnWaitAnim(float time);
    /// Writes the parameters to the material.
    void SetShader();

    void ListFields(Engine::Fields& fields) override;

    /// Without one, the toolkit's own is used; that file says what the measures below mean.
    std::shared_ptr<Engine::Shader> shader;
    Engine::Color color = Engine::Color::FromBytes(255, 235, 4);
    float power = 0.55f;
    float speed = 5;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    float length = 0.1f;
    float skewRadio = 0.2f;
    /// Above 0, a sweep of that many seconds starts whenever the component is enabled.
    float moveTime = 0;
    /// Above 0, a sweep comes again after a rest of that many seconds.
    float restTime = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OnEnable(); }
    void OnDisable() override;

private:
    Engine::Routine SlowLight();
    /// The sprite's part of its texture, in texture coordinates.
    Engine::Rect SpriteArea() const;

    float nowTime = 0;
    float endMoveTime = 0;
    Engine::Handle<Engine::Image> image;
    std::shared_ptr<Engine::Material> imageMat;
};

}  // namespace KF
