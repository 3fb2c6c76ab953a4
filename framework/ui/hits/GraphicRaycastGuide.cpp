/*
 * Makes a component of a class that adds no behaviour.
 */
#include "framework/ui/hits/GraphicRaycastGuide.h"

namespace KF {

ENGINE_COMPONENT(GraphicRaycastGuide);

}  // namespace KF
