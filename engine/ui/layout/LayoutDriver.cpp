/*
 * Tells the solver which node a driver's change concerns.
 */
#include "engine/ui/layout/LayoutDriver.h"

#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {

void LayoutDriver::MarkDirty() {
    LayoutSolver::MarkDirty(GetNode());
}

}  // namespace Engine
