/*
 * Plays short runs of frames and checks, for each, whether the unchanging lower part of a region
 * is painted afresh, kept as a backdrop, or copied from one kept earlier. Every frame rebuilds the
 * draw list, calls NextFrame and then Choose, and the answer depends on the frames before it, so
 * the order of the calls within a test matters. The ring differs from frame to frame and stands
 * for the moving part.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Backdrops.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kTable{256, 128};

/// A table: an opaque cloth over everything, a translucent plate at the middle, and a ring over the plate that grows by
/// `ring` pixels each side. In pixels of the picture, from its bottom left.
class BackdropsTest : public ::testing::Test {
protected:
    // With `ring` at 2 the ring's place is {108, 48, 40, 32}. A new value in each call makes it
    // the one piece that never stays the same.
    Backdrops::Choice Repaint(const PixelRect& area, float ring, Color32 plate = {255, 255, 255, 128},
                              const Color& background = Color::Black()) {
        mList.Clear();
        // Maps pixels to the view's -1 to 1. The translation applies first: x = 256 becomes 128,
        // and 128 * 2 / 256 = 1.
        mList.SetView(glm::translate(glm::scale(Mat4(1), Vec3(2.0f / kTable.x, 2.0f / kTable.y, 1)),
                                     Vec3(-kTable.x / 2, -kTable.y / 2, 0)));
        Add({0, 0, 256, 128}, {40, 90, 60, 255});
        Add({100, 40, 56, 48}, plate);
        Add({110 - ring, 50 - ring, 36 + 2 * ring, 28 + 2 * ring}, {255, 220, 120, 200});
        mList.Finish();
        mBackdrops.NextFrame(kTable);
        return mBackdrops.Choose(mList, area, kTable, background);
    }

    void Add(const Rect& place, Color32 color) {
        Geometry quad;
        quad.AddQuad(place, {0, 0}, {1, 1}, color);
        mList.Add(quad, Mat4(1), {});
    }

    DrawList mList;
    Backdrops mBackdrops;
};

TEST_F(BackdropsTest, WhatStaysUnderAPulseIsKeptOnceAndThenCopied) {
    const PixelRect ring{105, 45, 46, 38};
    EXPECT_EQ(Repaint(ring, 1).use, Backdrops::Use::None) << "nothing is known of the region yet";

    // The second frame is the first that has another to compare with: cloth and plate are equal in
    // both, the ring is not.
    const Backdrops::Choice made = Repaint(ring, 2);
    EXPECT_EQ(made.use, Backdrops::Use::Make);
    EXPECT_TRUE(made.covered) << "the cloth covers the region";
    EXPECT_EQ(made.places.size(), 3u);
    EXPECT_EQ(made.firstAbove, 2u) << "the cloth and the plate stayed; the ring did not";
    // The margin is 8 pixels a side: 105 - 8 = 97 and 46 + 2 * 8 = 62.
    EXPECT_EQ(made.region, (PixelRect{97, 37, 62, 54})) << "a margin around the area, for the pulse";

    // The ring may grow or shrink; at 4 it spans x from 106 to 150, still inside the region.
    for (const float size : {3.0f, 4.0f, 1.5f}) {
        const Backdrops::Choice copied = Repaint(ring, size);
        EXPECT_EQ(copied.use, Backdrops::Use::Copy);
        EXPECT_EQ(copied.slot, made.slot);
        EXPECT_EQ(copied.firstAbove, 2u);
    }
}

TEST_F(BackdropsTest, ABackdropServesOnlyWhileWhatItHoldsIsDrawnTheSame) {
    const PixelRect ring{105, 45, 46, 38};
    Repaint(ring, 1);
    Repaint(ring, 2);
    ASSERT_EQ(Repaint(ring, 3).use, Backdrops::Use::Copy);

    EXPECT_NE(Repaint(ring, 4, {255, 255, 255, 127}).use, Backdrops::Use::Copy) << "the plate changed";
    // The plate now equals that of the frame before, so it is the short service of the old
    // backdrop, not a change, that rules out a new one.
    EXPECT_EQ(Repaint(ring, 5, {255, 255, 255, 127}).use, Backdrops::Use::None)
        << "a backdrop that served so briefly is not made again at once";
}

TEST_F(BackdropsTest, ALargeAreaIsKeptTooButServesNoSmallOneWithinIt) {
    // Most of the table, around the plate and the ring.
    const PixelRect large{20, 10, 216, 108};
    Repaint(large, 1);
    const Backdrops::Choice made = Repaint(large, 2);
    EXPECT_EQ(made.use, Backdrops::Use::Make);
    EXPECT_EQ(made.firstAbove, 2u);
    EXPECT_EQ(Repaint(large, 3).use, Backdrops::Use::Copy);

    // The small area lies wholly inside the large one, yet it gets a slot and a region of its own.
    const Backdrops::Choice small = Repaint({105, 45, 46, 38}, 4);
    EXPECT_NE(small.slot, made.slot);
    EXPECT_EQ(small.region, (PixelRect{97, 37, 62, 54}));
}

TEST_F(BackdropsTest, ARegionThatNothingCoversStartsWithItsBackground) {
    // Only the plate and the ring: the region is cleared to the background before them.
    mList.Clear();
    const auto repaint = [&](float ring, const Color& background) {
        mList.Clear();
        mList.SetView(glm::translate(glm::scale(Mat4(1), Vec3(2.0f / kTable.x, 2.0f / kTable.y, 1)),
                                     Vec3(-kTable.x / 2, -kTable.y / 2, 0)));
        Add({100, 40, 56, 48}, {255, 255, 255, 128});
        Add({110 - ring, 50 - ring, 36 + 2 * ring, 28 + 2 * ring}, {255, 220, 120, 200});
        mList.Finish();
        mBackdrops.NextFrame(kTable);
        return mBackdrops.Choose(mList, {105, 45, 46, 38}, kTable, background);
    };
    repaint(1, Color::Black());
    const Backdrops::Choice made = repaint(2, Color::Black());
    EXPECT_EQ(made.use, Backdrops::Use::Make);
    EXPECT_FALSE(made.covered);
    // The list has no cloth here, so the plate is piece 0 and the ring, the first that moves, is
    // piece 1.
    EXPECT_EQ(made.firstAbove, 1u) << "the plate lies over the background";
    EXPECT_EQ(repaint(3, Color::Black()).use, Backdrops::Use::Copy);
    // Without a cover the background shows in the kept pixels, so a new colour makes them stale
    // even though the plate is the same.
    EXPECT_NE(repaint(4, Color::White()).use, Backdrops::Use::Copy) << "another background";
}

}  // namespace
}  // namespace Engine
