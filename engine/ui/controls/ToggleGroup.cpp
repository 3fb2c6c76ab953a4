/*
 * Keeps a list of toggles that have joined and switches the others off when one goes on. A toggle
 * that changes group is not taken off the list, so both searches also check that it still names
 * this group.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/controls/Toggle.h"

namespace Engine {

ENGINE_COMPONENT(ToggleGroup);

Toggle* ToggleGroup::ToggleThatIsOn() const {
    for (const Handle<Toggle>& toggle : mToggles) {
        if (toggle && toggle->Group() == this && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
    // Joining is where null handles are cleared out, so the list does not keep growing.
    std::erase(mToggles, nullptr);
    if (std::ranges::find(mToggles, Handle(toggle)) == mToggles.end()) mToggles.emplace_back(toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen, bool notify) {
    // Over a copy: a listener may add or destroy toggles.
    for (const Handle<Toggle>& toggle : std::vector(mToggles)) {
        // The chosen toggle is checked again at each step, since a listener may have switched it
        // off meanwhile, and the rest then keep their state.
        if (chosen.IsOn() && toggle && toggle.Get() != &chosen && toggle->Group() == this) toggle->Set(false, notify);
    }
}

}  // namespace Engine
