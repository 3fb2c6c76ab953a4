/*
 * Feeds successive pictures to a DamageTracker and checks which pixel areas it asks to have
 * painted again. Each call compares the new draw list with the one from the call before, so a test
 * first takes a picture as the baseline, alters some quads and takes another. The expected areas
 * are worked out from the quads' places, less what a later opaque rectangle hides. Forget drops
 * the baseline, after which the next picture is painted whole.
 */
#include <algorithm>
#include <array>
#include <ranges>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/DamageTracker.h"

namespace Engine {
namespace {

constexpr PixelRect kPicture{0, 0, 256, 128};

/// Quads in pixels of the picture, from its bottom left.
struct Quad {
    Rect place;
    Color32 color;
    Texture* texture = nullptr;
    Material* material = nullptr;
};

class DamageTrackerTest : public ::testing::Test {
protected:
    // This also advances the tracker: the quads passed here become the baseline of the next call.
    std::vector<PixelRect> AreasOf(const std::vector<Quad>& quads) {
        const Repaint repaint = Take(quads);
        return {repaint.areas.begin(), repaint.areas.end()};
    }

    // The draw list is new on each call, so nothing but mTracker carries over from one picture to
    // the next.
    Repaint Take(const std::vector<Quad>& quads, const Color& background = Color::Black()) {
        DrawList list;
        list.SetView(glm::translate(glm::scale(Mat4(1), Vec3(1.0f / 128, 1.0f / 64, 1)), Vec3(-128, -64, 0)));
        for (const Quad& quad : quads) {
            Geometry geometry;
            geometry.AddQuad(quad.place, {0, 0}, {1, 1}, quad.color);
            list.Add(geometry, Mat4(1), {.texture = quad.texture, .material = quad.material});
        }
        list.Finish();
        return mTracker.Take(list, kPicture, background);
    }

    DamageTracker mTracker;
    // The first quad is an opaque ground that fills the picture; the other two are small and lie
    // apart, so their changes can be told from each other.
    std::vector<Quad> mQuads{{{0, 0, 256, 128}, {10, 20, 30, 255}}, {{20, 20, 10, 10}, {}}, {{150, 60, 20, 20}, {}}};
};

// A pixel more on each side, for the smoothing at the edges.
PixelRect Around(int x, int y, int width, int height) {
    return {x - 1, y - 1, width + 2, height + 2};
}

TEST_F(DamageTrackerTest, AFirstPictureANewPlaceOrBackgroundArePaintedWholeAndLargeChangesInParts) {
    EXPECT_TRUE(Take(mQuads).whole);
    EXPECT_TRUE(Take(mQuads).IsNothing());
    EXPECT_TRUE(Take(mQuads, Color::White()).whole);
    // Nothing is left to draw, but the background is the same, so this counts as one changed area,
    // kept within the picture without the extra pixel.
    const Repaint gone = mTracker.Take(DrawList(), kPicture, Color::White());
    EXPECT_THAT(gone.areas, testing::ElementsAre(kPicture)) << "all of it went away";

    // Puts the quads back as the baseline after the empty picture.
    Take(mQuads);
    mQuads[0].color = {};
    const Repaint ground = Take(mQuads);
    EXPECT_FALSE(ground.whole) << "the ground changed, but what stays over it may be kept";
    EXPECT_FALSE(ground.areas.empty());
    EXPECT_LE(ground.areas.size(), DamageTracker::kMostAreas);
    mTracker.Forget();
    EXPECT_TRUE(Take(mQuads).whole);
}

TEST_F(DamageTrackerTest, OnlyWhatAppearedWentAwayOrChangedIsPainted) {
    Texture texture("Card", Bitmap(2, 2));
    Material material(nullptr);
    mQuads[1].texture = &texture;
    mQuads[2].material = &material;
    Take(mQuads);

    mQuads[1].place.x += 5;
    // The old place spans x from 20 to 30 and the new one from 25 to 35; together they are one
    // area 15 wide.
    EXPECT_EQ(AreasOf(mQuads), std::vector{Around(20, 20, 15, 10)}) << "where it was and where it is";

    const uint8_t white[4] = {255, 255, 255, 255};
    // One texel changes, but the whole place of the quad that uses the texture is painted.
    texture.Update({0, 0, 1, 1}, white, 4);
    EXPECT_EQ(AreasOf(mQuads), std::vector{Around(25, 20, 10, 10)}) << "its texture changed";

    material.SetFloat("_Power", 0.5f);
    EXPECT_EQ(AreasOf(mQuads), std::vector{Around(150, 60, 20, 20)}) << "its material changed";

    // Inserting in the middle shifts the positions of the two small quads. A comparison by
    // position would report those as changed too.
    mQuads.insert(mQuads.begin() + 1, Quad{{100, 10, 4, 4}, {}});
    EXPECT_EQ(AreasOf(mQuads), std::vector{Around(100, 10, 4, 4)}) << "one came, and the rest kept their order";
    mQuads.erase(mQuads.begin() + 1);
    EXPECT_EQ(AreasOf(mQuads), std::vector{Around(100, 10, 4, 4)}) << "it went away again";

    mQuads[2].place = {30, 25, 10, 10};
    Take(mQuads);
    // The places are {25, 20, 10, 10} and {30, 25, 10, 10}. Neither moves; only their order
    // differs, which shows where they overlap, x from 30 to 35 and y from 25 to 30.
    std::swap(mQuads[1], mQuads[2]);
    const Repaint swapped = Take(mQuads);
    ASSERT_EQ(swapped.areas.size(), 1U);
    const PixelRect& area = swapped.areas.front();
    EXPECT_TRUE(area.x <= 30 && area.y <= 25 && area.x + area.width >= 35 && area.y + area.height >= 30)
        << "where the two that changed places overlap";
}

TEST_F(DamageTrackerTest, AChangeIsHiddenOnlyByAWholeOpaqueRectangleDrawnAfterIt) {
    // The panel spans x from 100 to 180 and y from 30 to 90. A quad moved to x = 175 ends at 185,
    // so 5 pixels of it stand out.
    const Quad panel{{100, 30, 80, 60}, {200, 40, 40, 255}};
    struct Case {
        const char* what;
        Rect from;
        Rect to;
        bool panelFirst;
        bool painted;
    };
    for (const Case& test : {Case{"under it", {110, 40, 10, 10}, {150, 70, 10, 10}, false, false},
                             Case{"out from under it", {110, 40, 10, 10}, {175, 70, 10, 10}, false, true},
                             Case{"over it", {110, 40, 10, 10}, {150, 70, 10, 10}, true, true}}) {
        SCOPED_TRACE(test.what);
        mTracker.Forget();
        std::vector<Quad> quads{mQuads[0], {test.from, {}}};
        quads.insert(test.panelFirst ? quads.begin() + 1 : quads.end(), panel);
        Take(quads);
        // The quad is looked up by its place because its index depends on whether the panel was
        // put before it.
        std::ranges::find(quads, test.from, &Quad::place)->place = test.to;
        EXPECT_EQ(Take(quads).IsNothing(), !test.painted);
    }

    std::vector<Quad> quads{mQuads[0], {{110, 40, 10, 60}, {}}, panel};
    Take(quads);
    quads[1].color = {1, 2, 3, 255};
    // The quad reaches from y = 40 to 100 and the panel's top is at 90, which leaves a strip 10
    // high.
    EXPECT_EQ(AreasOf(quads), std::vector{Around(110, 90, 10, 10)}) << "only what stands out above it";
    quads[1].place = {90, 20, 100, 80};
    Take(quads);
    quads[1].color = {5, 5, 5, 255};
    // The quad stands out by 10 pixels on each side. The lower and upper bands take its full width
    // of 100, and the side bands only the 60 rows between them.
    EXPECT_THAT(AreasOf(quads), testing::UnorderedElementsAre(Around(90, 20, 100, 10), Around(90, 90, 100, 10),
                                                              Around(90, 30, 10, 60), Around(180, 30, 10, 60)))
        << "only the bands that stand out on every side";
    quads[1].place = {110, 40, 10, 10};
    Take(quads);
    quads[1].color = {3, 2, 1, 255};
    quads[2].color.a = 254;
    // Panel and quad both changed, but the quad lies within the panel, so one area holds both.
    EXPECT_EQ(AreasOf(quads), std::vector{Around(100, 30, 80, 60)}) << "a panel that lets it through";
}

TEST_F(DamageTrackerTest, ManyChangesAreMergedIntoAFewAreas) {
    std::vector<Quad> quads = {mQuads[0]};
    // The quads start at x = 0, 16 and so on up to 176, all on the same rows, which is why the
    // check below compares only x.
    for (int i = 0; i < 12; ++i) quads.push_back({{i * 16.0f, 5, 4, 4}, {}});
    Take(quads);
    for (Quad& quad : quads | std::views::drop(1)) quad.color = {1, 2, 3, 255};
    const Repaint repaint = Take(quads);
    ASSERT_FALSE(repaint.whole);
    EXPECT_LE(repaint.areas.size(), DamageTracker::kMostAreas);
    for (const Quad& quad : quads | std::views::drop(1)) {
        const auto covers = [&](const PixelRect& area) {
            return area.x <= quad.place.x && area.x + area.width >= quad.place.Max().x;
        };
        EXPECT_TRUE(std::ranges::any_of(repaint.areas, covers)) << quad.place.x;
    }
}

TEST_F(DamageTrackerTest, ManyChangesThatOverlapInAFewPlacesArePaintedThere) {
    // Four piles of forty cards in the corners, every card of them moving, as when a deal is gathered in.
    const std::array<Vec2, 4> corners{Vec2(4, 4), Vec2(200, 4), Vec2(4, 90), Vec2(200, 90)};
    const auto piles = [&](float shift) {
        std::vector<Quad> quads = {mQuads[0]};
        for (const Vec2& corner : corners) {
            for (int card = 0; card < 40; ++card)
                quads.push_back({{corner.x + card * 0.5f + shift, corner.y, 20, 14}, {}});
        }
        return quads;
    };
    Take(piles(0));
    // The cards of a pile lie 0.5 apart, so a shift of 1.3 puts no card where another one was, and
    // every card counts as changed.
    const Repaint repaint = Take(piles(1.3f));
    ASSERT_FALSE(repaint.whole);
    EXPECT_EQ(repaint.areas.size(), corners.size());
    int64_t painted = 0;
    for (const PixelRect& area : repaint.areas) painted += area.PixelCount();
    // A shifted pile is 39 * 0.5 + 20 = 39.5 wide and 14 high. 46 by 18 leaves room for the move,
    // rounding and the extra pixel.
    EXPECT_LT(painted, 4 * 46 * 18) << "around each pile, and nothing between them";
}

}  // namespace
}  // namespace Engine
