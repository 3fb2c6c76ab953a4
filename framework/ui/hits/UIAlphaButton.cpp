/*
 * Leaves the hit test to the node's image, with an alpha threshold set on start.
 */
#include "framework/ui/hits/UIAlphaButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"

namespace KF {

ENGINE_COMPONENT(UIAlphaButton);

void UIAlphaButton::OnStart() {
    GetNode().Require<Engine::Image>().SetAlphaHitThreshold(0.5f);
}

}  // namespace KF
