#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// A glyph's coverage, with a clear border of one pixel so that filtering never reaches a neighbour.
struct GlyphImage {
    Bitmap coverage;
    /// From the pen to the top left corner, with y up.
    glm::ivec2 corner;

    /// Grown by a disc, which gives an outline with round joins and no gaps.
    GlyphImage Dilated(float radius) const;
};

}  // namespace Engine
