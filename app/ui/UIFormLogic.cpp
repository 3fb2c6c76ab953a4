/*
 * Finds the form's record on its own node, and activates or deactivates that node as the form
 * opens and closes.
 */
#include "app/ui/UIFormLogic.h"

#include "app/ui/UIForm.h"
#include "engine/scene/Node.h"

namespace App {

UIForm& UIFormLogic::GetUIForm() const {
    return GetNode().Require<UIForm>();
}

void UIFormLogic::SetVisible(bool visible) {
    // While mAvailable is false, mVisible stays as it was too.
    if (mAvailable && std::exchange(mVisible, visible) != visible) InternalSetVisible(visible);
}

void UIFormLogic::OnOpen(const std::any& /*userData*/) {
    SetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {
    SetVisible(false);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    GetNode().SetActive(visible);
}

}  // namespace App
