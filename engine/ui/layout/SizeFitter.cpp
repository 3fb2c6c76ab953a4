/*
 * Sets the node's size to what its components prefer, on the axes that are switched on.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {

ENGINE_COMPONENT(SizeFitter);

void SizeFitter::Arrange(int axis) {
    if (!mFits[axis]) return;
    // SetSize takes both axes, so the other one is handed back as it was.
    Vec2 size = GetRect().Size();
    size[axis] = LayoutSolver::PreferredSize(GetNode(), axis);
    GetRect().SetSize(size);
}

void SizeFitter::ListFields(Fields& fields) {
    fields("width", mFits[0]);
    fields("height", mFits[1]);
}

}  // namespace Engine
