#include "engine/text/GlyphImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// For each pixel of a square, how far it lies inside the disc, in steps of coverage.
std::vector<int> DiscDepths(float radius, int reach) {
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            depths.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * 255));
    }
    return depths;
}

bool IsDeepInside(const Bitmap& coverage, int x, int y) {
    const uint8_t* row = coverage.Row(y);
    return (row[x - 1] & row[x] & row[x + 1] & coverage.Row(y - 1)[x] & coverage.Row(y + 1)[x]) == 255;
}

/// A pixel's own coverage says where in it the edge runs, and the disc grows by that much.
void StampDisc(Bitmap& target, glm::ivec2 topLeft, const std::vector<int>& depths, int side, int coverage) {
    const int* depth = depths.data();
    for (int y = 0; y < side; ++y) {
        uint8_t* row = target.Row(topLeft.y + y) + topLeft.x;
        for (int x = 0; x < side; ++x) row[x] = static_cast<uint8_t>(std::clamp<int>(*depth++ + coverage, row[x], 255));
    }
}

}  // namespace

GlyphImage GlyphImage::Dilated(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> depths = DiscDepths(radius, reach);
    Bitmap grown(coverage.width + 2 * reach, coverage.height + 2 * reach, PixelFormat::Alpha);
    for (int y = 1; y + 1 < coverage.height; ++y) {
        for (int x = 1; x + 1 < coverage.width; ++x) {
            if (IsDeepInside(coverage, x, y)) {
                grown.Row(y + reach)[x + reach] = 255;
            } else if (coverage.Row(y)[x] > 0) {
                StampDisc(grown, {x, y}, depths, 2 * reach + 1, coverage.Row(y)[x]);
            }
        }
    }
    return {std::move(grown), corner + glm::ivec2(-reach, reach)};
}

}  // namespace Engine
