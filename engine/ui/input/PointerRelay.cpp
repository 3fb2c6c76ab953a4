/*
 * Answers whether a tap would reach a listener.
 */
#include "engine/ui/input/PointerRelay.h"

namespace Engine {

ENGINE_COMPONENT(PointerRelay);

// Input::TapTarget asks a node's click handler first, so listeners to presses and releases count
// here too.
bool PointerRelay::AnswersClicks() const {
    return mPressed.HasListeners() || mReleased.HasListeners() || mClicked.HasListeners();
}

}  // namespace Engine
