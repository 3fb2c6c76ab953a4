/*
 * Holds just the ENGINE_COMPONENT line, as the class is defined inline in its header.
 */
#include "app/procedure/DataNodeComponent.h"

namespace App {

ENGINE_COMPONENT(DataNodeComponent);

}  // namespace App
