/*
 * Holds the engine's component macro for UIHorizontal, whose behaviour GridList supplies.
 */
#include "framework/ui/lists/UIHorizontal.h"

namespace KF {

ENGINE_COMPONENT(UIHorizontal);

}  // namespace KF
