/*
 * Passes a click on to its listeners only while the control is usable.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) mClicked.Emit();
}

}  // namespace Engine
