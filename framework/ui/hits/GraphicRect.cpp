#include "framework/ui/hits/GraphicRect.h"

namespace KF {

ENGINE_COMPONENT(GraphicRect);

}  // namespace KF
