#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace Engine {

/// Draws nothing, and catches the pointer over its rectangle.
class HitArea : public Graphic {
protected:
    void FillMesh(Geometry& /*mesh*/) override {}
};

}  // namespace Engine
