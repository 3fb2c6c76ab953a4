/*
 * Applies opacity and interactability to everything under a node. Opacity is read when a canvas
 * draws, so a change only marks the picture as altered, while controls have to be told to refresh
 * their look.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revision.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Comparing after the clamp makes 1.5 on a group already at 1 no change.
    if (std::exchange(mAlpha, alpha) != alpha && IsActiveAndEnabled()) Revision::TouchPicture();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(mInteractable, interactable) != interactable) RefreshControls();
}

void CanvasGroup::ListFields(Fields& fields) {
    fields("alpha", mAlpha);
    fields("interactable", mInteractable);
    fields("blocksHits", mBlocksHits);
}

void CanvasGroup::OnEnable() {
    // An interactable group restricts nothing, so switching it on or off leaves the controls as
    // they are.
    if (!mInteractable) RefreshControls();
}

void CanvasGroup::OnDisable() {
    if (!mInteractable) RefreshControls();
}

void CanvasGroup::RefreshControls() const {
    for (Selectable* control : GetNode().GetComponentsInChildren<Selectable>()) control->RefreshLook();
}

}  // namespace Engine
