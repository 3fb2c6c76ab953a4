/*
 * Turns a node about its z axis by a step that follows the frame time, so the speed does not
 * depend on the frame rate: at 360 degrees per second, 0.05 s gives 18.
 */
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace KF::Main {

/// Keeps its node turning clockwise.
class Spin : public Engine::Component {
public:
    void ListFields(Engine::Fields& fields) override { fields("degreesPerSecond", mDegreesPerSecond); }

private:
    void OnFrame() override {
        Engine::Transform& transform = GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() *
                                   Engine::FromEuler({0, 0, -mDegreesPerSecond * Engine::Time::Delta()}));
    }

    float mDegreesPerSecond = 360;
};

ENGINE_COMPONENT(Spin);

}  // namespace KF::Main
