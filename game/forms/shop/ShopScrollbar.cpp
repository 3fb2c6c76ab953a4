/*
 * Lets the base scroll bar handle each press and release first, so that the signal carries the
 * value that results.
 */
#include "game/forms/shop/ShopScrollbar.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(ShopScrollbar);

void ShopScrollbar::OnPointerDown(const PointerEvent& event) {
    Scrollbar::OnPointerDown(event);
    onPointerDown.Emit(Value());
}

void ShopScrollbar::OnPointerUp(const PointerEvent& event) {
    Scrollbar::OnPointerUp(event);
    onPointerUp.Emit(Value());
}

}  // namespace KF::Main
