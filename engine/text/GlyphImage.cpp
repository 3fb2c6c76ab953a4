#include "engine/text/GlyphImage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

/// The disc is stamped in runs of this many pixels, each of which the compiler turns into a few vector instructions.
constexpr int kRunLength = 16;

/// How far each pixel of a run lies inside the disc, in steps of coverage.
struct DiscRun {
    /// From the top left corner of the square around the disc.
    glm::ivec2 start;
    std::array<int16_t, kRunLength> depths{};
};

std::vector<DiscRun> DiscRuns(float radius, int reach) {
    std::vector<DiscRun> runs;
    for (int y = 0; y <= 2 * reach; ++y) {
        for (int x = 0; x <= 2 * reach; x += kRunLength) {
            DiscRun& run = runs.emplace_back(DiscRun{{x, y}});
            for (int i = 0; i < kRunLength; ++i) {
                const float depth = radius - glm::length(Vec2(x + i - reach, y - reach));
                run.depths[i] = static_cast<int16_t>(std::clamp(depth, -1.0f, 1.0f) * 255);
            }
        }
    }
    return runs;
}

bool IsDeepInside(const Bitmap& coverage, int x, int y) {
    const uint8_t* row = coverage.Row(y);
    return (row[x - 1] & row[x] & row[x + 1] & coverage.Row(y - 1)[x] & coverage.Row(y + 1)[x]) == 255;
}

/// A pixel's own coverage says where in it the edge runs, and the disc grows by that much.
void StampRun(uint8_t* __restrict pixels, const DiscRun& run, int16_t coverage) {
    for (int i = 0; i < kRunLength; ++i) {
        const auto grown = static_cast<int16_t>(run.depths[i] + coverage);
        pixels[i] = static_cast<uint8_t>(std::min<int16_t>(std::max<int16_t>(grown, pixels[i]), 255));
    }
}

}  // namespace

GlyphImage GlyphImage::Dilated(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<DiscRun> disc = DiscRuns(radius, reach);
    const PixelRect area{0, 0, coverage.width + 2 * reach, coverage.height + 2 * reach};
    Bitmap grown(area.width + kRunLength, area.height, PixelFormat::Alpha);
    for (int y = 1; y + 1 < coverage.height; ++y) {
        for (int x = 1; x + 1 < coverage.width; ++x) {
            if (IsDeepInside(coverage, x, y)) {
                grown.Row(y + reach)[x + reach] = 255;
            } else if (coverage.Row(y)[x] > 0) {
                for (const DiscRun& run : disc)
                    StampRun(grown.Row(y + run.start.y) + x + run.start.x, run, coverage.Row(y)[x]);
            }
        }
    }
    return {grown.Crop(area), corner + glm::ivec2(-reach, reach)};
}

}  // namespace Engine
