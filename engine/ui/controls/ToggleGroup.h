#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    /// Null when all are off.
    Toggle* ToggleThatIsOn() const;

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void SwitchOffAllBut(const Toggle& chosen, bool notify);

    std::vector<Handle<Toggle>> mToggles;
};

}  // namespace Engine
