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
    /// Whether a click may switch off the one that is on.
    bool AllowsSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { mAllowSwitchOff = allow; }

    void ListFields(Fields& fields) override;

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void SwitchOffAllBut(const Toggle& chosen, bool notify);

    bool mAllowSwitchOff = false;
    std::vector<Handle<Toggle>> mToggles;
};

}  // namespace Engine
