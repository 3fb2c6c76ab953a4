/*
 * Checks which pieces a DrawList leaves out because something drawn later hides them, and where
 * repainting an area may begin. Pieces are added from back to front in view coordinates from -1 to
 * 1, and Finish comes before the batches or areas are read. Results are counted in quads, at 6
 * indices each, so they don't depend on how pieces are grouped into batches.
 */
#include <array>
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
    // The small quad ends at -0.3 and the wide one at 0.3, so a cover that ends between the two
    // hides only the first.
    small.AddQuad({-0.5f, -0.5f, 0.2f, 0.2f}, {0, 0}, {1, 1}, {255, 255, 255, 128});
    Geometry wide;
    wide.AddQuad({-0.9f, -0.9f, 1.2f, 1.2f}, {0, 0}, {1, 1}, {255, 255, 255, 128});
    list.Add(small, Mat4(1), {});
    list.Add(wide, Mat4(1), {});
    list.Add(cover, Mat4(1), paint);
    list.Finish();
    const auto& batches = list.Batches();
    // The cover itself is counted: 3 means that nothing was hidden and 1 that both were.
    return std::accumulate(
               batches.begin(), batches.end(), 0,
               [](int sum, const DrawList::Batch& batch) { return sum + static_cast<int>(batch.indexCount); }) /
           6;
}

// The default colour counts as opaque, which the expectations below rely on.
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
    // The vertex colour is opaque here, so it is the texture that keeps the quad from hiding the
    // others.
    EXPECT_EQ(QuadsDrawnUnder(Quad({-1.5f, -1.5f, 3, 3}), {.texture = &translucent}), 3);

    Geometry turned = Quad({-0.8f, -0.8f, 1.6f, 1.6f});
    // Turns the square by 45 degrees and stretches it, so that its corners lie 1.6 from the
    // middle. Its bounds would cover both quads; the shape does cover the small one, but only
    // upright rectangles are counted.
    for (Vertex& vertex : turned.vertices)
        vertex.position = Vec3(vertex.position.x - vertex.position.y, vertex.position.x + vertex.position.y, 0);
    EXPECT_EQ(QuadsDrawnUnder(turned), 3) << "a turned square covers less than its bounds";
}

TEST(DrawListTest, AnAreaIsRepaintedFromTheLastPieceThatCoversItAll) {
    // From the back: an opaque backdrop over everything, a translucent veil, an opaque card over the left half.
    DrawList list;
    list.Add(Quad({-1, -1, 2, 2}), Mat4(1), {});
    list.Add(Quad({-1, -1, 2, 2}, {0, 0, 0, 100}), Mat4(1), {});
    list.Add(Quad({-1, -1, 1, 2}), Mat4(1), {});
    list.Finish();

    // The card ends at x = 0: the first area lies left of it, the second right, and the third
    // spans both sides from -0.2 to 0.2.
    const std::array<Rect, 3> areas{Rect{-0.9f, -0.5f, 0.5f, 0.5f}, Rect{0.2f, 0.2f, 0.5f, 0.5f},
                                    Rect{-0.2f, 0, 0.4f, 0.2f}};
    DrawList::Parts parts;
    list.Within(areas, parts);
    ASSERT_EQ(parts.areas.size(), 3u);
    const auto quadsOf = [&](const DrawList::Parts::Area& area) {
        int indices = 0;
        // The batches of an area lie next to each other in the shared list, from firstBatch on.
        for (size_t i = 0; i < area.batchCount; ++i) indices += parts.batches[area.firstBatch + i].indexCount;
        return indices / 6;
    };
    EXPECT_TRUE(parts.areas[0].covered);
    EXPECT_EQ(quadsOf(parts.areas[0]), 1) << "under the card";
    EXPECT_TRUE(parts.areas[1].covered);
    EXPECT_EQ(quadsOf(parts.areas[1]), 2) << "the backdrop and the veil, right of the card";
    EXPECT_TRUE(parts.areas[2].covered);
    // The card covers only half of this area, so painting has to start at the backdrop and take in
    // all three.
    EXPECT_EQ(quadsOf(parts.areas[2]), 3) << "across the card's edge";

    const std::array<Rect, 1> translucentOnly{Rect{-0.5f, -0.5f, 1, 1}};
    DrawList veils;
    veils.Add(Quad({-1, -1, 2, 2}, {0, 0, 0, 100}), Mat4(1), {});
    veils.Add(Quad({-1, -1, 1, 2}), Mat4(1), {});
    veils.Finish();
    // `parts` is used again and now holds only the new result. The veil covers the area but is
    // translucent, and the card is opaque but covers half.
    veils.Within(translucentOnly, parts);
    EXPECT_FALSE(parts.areas[0].covered) << "nothing covers all of it, so it is cleared first";
    EXPECT_EQ(quadsOf(parts.areas[0]), 2);
}

}  // namespace
}  // namespace Engine
