#include "engine/scene/Component.h"
#include "engine/time/Timer.h"

namespace KF::Main {

/// Cancels every timer when the scene ends, those of the services too.
class TimerManaer : public Engine::Component {
protected:
    void OnDestroy() override { Engine::Timer::CancelAll(); }
};

ENGINE_COMPONENT(TimerManaer);

}  // namespace KF::Main
