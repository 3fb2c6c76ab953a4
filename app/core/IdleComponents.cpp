/*
 * Registers two managers that add no behaviour to their base.
 */
#include "app/core/IdleComponents.h"

namespace App {

ENGINE_COMPONENT(DebuggerComponent);
ENGINE_COMPONENT(NetworkComponent);

}  // namespace App
