/*
 * Checks visual effects by the pixels they leave on the screen. PictureOf reads a piece around a
 * node's middle, and BoxOf finds the box around those of its pixels that pass a test, which serves
 * both to measure an effect and to search for a difference. Most checks compare pictures of one
 * node before and after a change, so the order of pictures and changes matters. Effects that move
 * are followed by waiting a set time between two pictures.
 */
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Revision.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/effects/Flip.h"
#include "framework/ui/effects/Gradient.h"
#include "framework/ui/effects/SetFlowTexMaterial.h"
#include "framework/ui/effects/TextOutline.h"
#include "framework/ui/effects/UVChainLightning.h"
#include "tests/framework/ui/ToolkitGallery.h"
#include "tests/support/DrawingTest.h"

namespace KF {

using namespace Engine;

namespace {

using Testing::LooksLike;

class EffectsTest : public Testing::ToolkitGallery {
protected:
    /// What is drawn around a node's middle.
    Bitmap PictureOf(std::string_view path, Vec2 size = Vec2(100)) const {
        // Half the size lies on each side of the middle, so in a picture of 100 the node's middle
        // is at pixel 50.
        const Vec2 min = MiddleOf(At(path)) - size / 2.0f;
        return Rendering::ReadPixels(Rect::FromCorners(min, min + size));
    }

    /// The box around the pixels that pass the test, counted from the top left; none when there are none.
    static std::optional<Rect> BoxOf(const Bitmap& picture, const std::function<bool(int, int)>& passes) {
        std::optional<Rect> box;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (!passes(x, y)) continue;
                const Vec2 pixel(x, y);
                // The first pixel that passes starts the box as a point and later ones stretch it.
                // The edges are pixel positions, so columns 3 to 6 give a width of 3, not 4.
                box = Rect::FromCorners(box ? glm::min(box->Min(), pixel) : pixel,
                                        box ? glm::max(box->Max(), pixel) : pixel);
            }
        }
        return box;
    }
};

TEST_F(EffectsTest, TheOutlineSurroundsTheLettersAtItsWidth) {
    const auto boxOf = [&](uint8_t Color32::*channel) {
        const Bitmap picture = PictureOf("Outlined", {180, 100});
        // The box is read without a check, so the picture must hold at least one pixel that is
        // bright in the channel.
        return *BoxOf(picture, [&](int x, int y) { return picture.At(x, y).*channel > 127; });
    };
    auto& outline = At<TextOutline>("Outlined");
    const std::shared_ptr<Material> red = outline.GetGraphic()->GetMaterial();
    // The letters are bright in blue and the outline is not, so blue measures the letters alone
    // while red covers both. The outline must then reach 3 pixels further on each side.
    const Rect letters = boxOf(&Color32::b);
    const Rect grown = Rect::FromCorners(letters.Min() - 3.0f, letters.Max() + 3.0f);
    EXPECT_EQ(boxOf(&Color32::r), grown);

    outline.ChangeColor("#00FF00");
    EXPECT_EQ(boxOf(&Color32::g), grown);
    // With a green outline, red is left in the letters alone and its box shrinks back to theirs.
    EXPECT_EQ(boxOf(&Color32::r), letters);
    outline.ChangeColor("red");
    // This compares pointers: going back to red must bring the same material that was held at the
    // start, not an equal new one.
    EXPECT_EQ(outline.GetGraphic()->GetMaterial(), red);
    outline.SetEnabled(false);
    EXPECT_EQ(boxOf(&Color32::r), letters);
}

TEST_F(EffectsTest, MeshEffectsShadeMirrorAndBend) {
    const Bitmap shaded = PictureOf("Shaded");
    EXPECT_THAT(shaded.At(50, 0), LooksLike(Testing::kRed));
    // Halfway between red at the top and blue at the bottom, each of the two is at half of 255.
    EXPECT_THAT(shaded.At(50, 50), LooksLike({127, 0, 127}));
    EXPECT_THAT(shaded.At(50, 99), LooksLike(Testing::kBlue));

    const Bitmap mirrored = PictureOf("Flipped");
    At<Flip>("Flipped").SetFlipType(Flip::EFlipType::HorizontalAndVertical);
    const Bitmap turned = PictureOf("Flipped");
    At<Flip>("Flipped").SetEnabled(false);
    const Bitmap plain = PictureOf("Flipped");
    // Without this check an empty or symmetric picture would pass the comparison below, since its
    // mirror image equals itself.
    EXPECT_NE(plain.bytes, mirrored.bytes);
    // BoxOf serves as a search here: no box means no pixel differs. Column x of the plain picture
    // must match column 99 - x of the mirrored one, and in the turned one row y must match 99 - y
    // as well.
    EXPECT_FALSE(BoxOf(plain, [&](int x, int y) {
        const auto same = LooksLike(plain.At(x, y));
        return !same.Matches(mirrored.At(99 - x, y)) || !same.Matches(turned.At(99 - x, 99 - y));
    }));

    const Bitmap curved = PictureOf("Curved", {160, 140});
    // Each box takes in just one end of the text. Rows count from the top, so a positive
    // difference means that the left end hangs lower than the right.
    const Rect left = *BoxOf(curved, [&](int x, int y) { return x < 35 && curved.At(x, y).g > 127; });
    const Rect right = *BoxOf(curved, [&](int x, int y) { return x > 125 && curved.At(x, y).g > 127; });
    EXPECT_NEAR(left.y - right.y, 34, 6);
}

TEST_F(EffectsTest, AFlatMeshTakesTheGradientsTopColour) {
    Geometry flat;
    // The quad has a height of 0, so a vertex's share of the height would be a division by zero.
    // The top colour is expected instead.
    flat.AddQuad(Rect{0, 5, 10, 0}, {}, {});
    At<Main::Gradient>("Shaded").ModifyMesh(flat);
    EXPECT_EQ(flat.vertices.front().color, Testing::kRed);
}

TEST_F(EffectsTest, TheGreyMaterialKeepsOnlyBrightness) {
    const Color32 gray = PictureOf("Gray").At(15, 70);
    // The same pixel is read with and without the grey material, so the colour it started from is
    // known.
    At<Image>("Gray").SetMaterial(nullptr);
    const Color32 color = PictureOf("Gray").At(15, 70);
    // The weights add up to 1. A colour of 200, 100, 50 gives 59.8 + 58.7 + 5.7 = 124.2, cut to
    // 124.
    const auto brightness = static_cast<uint8_t>(0.299 * color.r + 0.587 * color.g + 0.114 * color.b);
    // The pixel has to be clearly coloured, or it would look grey without the material too.
    EXPECT_GT(color.r - color.b, 50);
    EXPECT_THAT(gray, LooksLike({brightness, brightness, brightness}));
}

TEST_F(EffectsTest, TheFlowLightCrossesAndThenLeavesTheScreenStill) {
    // The lightning is drawn anew in every frame and would keep changing the revision that is
    // compared below.
    At("Lightning").Destroy();
    Wait(1.1);
    const Bitmap plain = PictureOf("Shining");
    const auto lit = [&] {
        const Bitmap picture = PictureOf("Shining");
        return BoxOf(picture, [&](int x, int y) { return picture.At(x, y).g > plain.At(x, y).g + 20; });
    };
    auto& light = At<SetFlowTexMaterial>("Shining");
    light.restTime = 2;
    // Counted from here, light is seen at 0.3 and 0.6 seconds, further right the second time. The
    // picture revision stands still from 1.1 to 2.9 seconds, within the rest of 2, and light is
    // back at 3.5.
    light.OnWaitAnim(1);
    Wait(0.3);
    const std::optional<Rect> early = lit();
    Wait(0.3);
    const std::optional<Rect> late = lit();
    ASSERT_TRUE(early && late);
    EXPECT_GT(late->Center().x, early->Center().x + 25);

    Wait(0.5);
    const uint64_t revision = Revision::sPicture;
    Wait(1.8);
    EXPECT_EQ(Revision::sPicture, revision);
    Wait(0.6);
    EXPECT_TRUE(lit());
    light.SetEnabled(false);
    EXPECT_FALSE(lit());

    // A text has no image for the light to run over, so the effect must leave its graphic without
    // a material.
    const Node& text = Show(R"(<Text name="NoImage" text="A"><SetFlowTexMaterial moveTime="1"/></Text>)");
    EXPECT_FALSE(text.Require<Graphic>().GetMaterial());
}

TEST_F(EffectsTest, LightningJoinsItsEndsAnewInEveryFrame) {
    const auto draw = [&] { return Rendering::ReadPixels({940, 360, 300, 160}); };
    const Bitmap picture = draw();
    const std::optional<Rect> box = BoxOf(picture, [&](int x, int y) { return picture.At(x, y) == Testing::kGreen; });
    ASSERT_TRUE(box);
    // The width follows the distance between the ends, with some room for the jagged line; the
    // height shows that the line is not straight.
    EXPECT_NEAR(box->width, 260, 20);
    EXPECT_GT(box->height, 8);
    Step();
    EXPECT_NE(draw().bytes, picture.bytes);

    // A line of n pieces has n + 1 points: 17 points are 16 pieces and 2 a single one. A detail of
    // zero or below leaves the line unsplit, and a tiny one stops at 1024 pieces instead of
    // splitting on without end.
    for (const auto& [detail, points] : {std::pair(0.05f, 17), {1.0f, 2}, {0.0f, 2}, {-1.0f, 2}, {1e-30f, 1025}}) {
        At<UVChainLightning>("Lightning").detail = detail;
        Step();
        EXPECT_EQ(At<LineRenderer>("Lightning").PositionCount(), points) << detail;
    }
}

}  // namespace

}  // namespace KF
