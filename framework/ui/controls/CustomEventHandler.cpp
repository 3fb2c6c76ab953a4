/*
 * Holds only the component macro; the class is defined inline.
 */
#include "framework/ui/controls/CustomEventHandler.h"

namespace KF {

ENGINE_COMPONENT(CustomEventHandler);

}  // namespace KF
