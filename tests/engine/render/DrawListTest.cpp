#include <numeric>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// How many of the quads are drawn when `cover` is drawn last over a small one and one that reaches past it.
int QuadsDrawnUnder(const Geometry& cover, const Paint& paint = {}) {
    DrawList list;
    // Translucent, so that neither hides the other.
    Geometry small;
    small.AddQuad({-0.5f, -0.5f, 0.2f, 0.2f}, {0, 0}, {1, 1}, {255, 255, 255, 128});
    Geometry wide;
    wide.AddQuad({-0.9f, -0.9f, 1.2f, 1.2f}, {0, 0}, {1, 1}, {255, 255, 255, 128});
    list.Add(small, Mat4(1), {});
    list.Add(wide, Mat4(1), {});
    list.Add(cover, Mat4(1), paint);
    list.Finish();
    const auto& batches = list.Batches();
    return std::accumulate(
               batches.begin(), batches.end(), 0,
               [](int sum, const DrawList::Batch& batch) { return sum + static_cast<int>(batch.indexCount); }) /
           6;
}

Geometry Quad(const Rect& place, Color32 color = {}) {
    Geometry quad;
    quad.AddQuad(place, {0, 0}, {1, 1}, color);
    return quad;
}

TEST(DrawListTest, LeavesOutOnlyWhatAnOpaqueUprightRectangleDrawnLaterHides) {
    EXPECT_EQ(QuadsDrawnUnder(Quad({-1, -1, 1.1f, 2})), 2) << "the small one is hidden, the wide one is not";
    EXPECT_EQ(QuadsDrawnUnder(Quad({-1.5f, -1.5f, 3, 3})), 1) << "past the view's edges it hides both";
    EXPECT_EQ(QuadsDrawnUnder(Quad({-1, -1, 1.1f, 2}, {255, 255, 255, 254})), 3) << "it lets a little through";
    EXPECT_EQ(QuadsDrawnUnder(Quad({-1.5f, -1.5f, 3, 3}), {.additive = true}), 3);

    Texture translucent("Veil", Bitmap(2, 2));
    EXPECT_EQ(QuadsDrawnUnder(Quad({-1.5f, -1.5f, 3, 3}), {.texture = &translucent}), 3);

    Geometry turned = Quad({-0.8f, -0.8f, 1.6f, 1.6f});
    for (Vertex& vertex : turned.vertices)
        vertex.position = Vec3(vertex.position.x - vertex.position.y, vertex.position.x + vertex.position.y, 0);
    EXPECT_EQ(QuadsDrawnUnder(turned), 3) << "a turned square covers less than its bounds";
}

}  // namespace
}  // namespace Engine
