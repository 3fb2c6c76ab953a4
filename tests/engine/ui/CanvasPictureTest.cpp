/*
 * Shows small layouts on the canvas, captures the screen and probes single pixels for the effect
 * of groups, clips, fills, sprites and mesh effects. RedOnCanvas turns a point measured from the
 * canvas middle into a pixel, so the expected places follow directly from the sizes in the markup.
 * Unless coloured otherwise, images are white on black, and the red value then equals the opacity
 * times 255. MeshCounter additionally counts how often a mesh is rebuilt.
 */
#include "engine/layout/Layout.h"
#include "engine/render/Rendering.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

using CanvasPictureTest = Testing::UiTest;

/// At a point of the canvas, measured from its middle.
int RedOnCanvas(const Bitmap& picture, int x, int y) {
    // The picture's rows run downwards from the top, hence the minus for y. The middle is that of
    // a picture of 1280 by 720.
    return picture.At(640 + x, 360 - y).r;
}

TEST_F(CanvasPictureTest, GroupsFadeAndClipsCut) {
    Node& page = Show(R"(
        <CanvasGroup name="Outer" alpha="0.5">
          <RectClip name="Wide" size="200 100">
            <RectClip name="Tall" size="100 200"><Image name="Sheet" size="400 400"><CanvasGroup alpha="0.5"/></Image></RectClip>
          </RectClip>
          <Image name="Free" size="20 20" pos="300 0"/>
        </CanvasGroup>)");
    const Bitmap picture = Rendering::Capture();
    // The clips share an area of 100 by 100, which ends 50 from the middle: 48 is inside and 52
    // outside. The nested groups multiply, 0.5 * 0.5 * 255 = 64, while Free has only the outer one
    // and gives 128.
    EXPECT_NEAR(RedOnCanvas(picture, 48, 48), 64, 1);
    EXPECT_EQ(RedOnCanvas(picture, 52, 0), 0);
    EXPECT_EQ(RedOnCanvas(picture, 0, 52), 0);
    EXPECT_NEAR(RedOnCanvas(picture, 300, 0), 128, 1);

    page.Require<CanvasGroup>().SetAlpha(1);
    page.At("Free").Destroy();
    const Bitmap later = Rendering::Capture();
    // With the outer group at 1, the inner 0.5 remains.
    EXPECT_NEAR(RedOnCanvas(later, 0, 0), 128, 1);
    EXPECT_EQ(RedOnCanvas(later, 300, 0), 0);
}

TEST_F(CanvasPictureTest, AFillCoversItsShare) {
    auto& image = Show(R"(<Image name="Dial" size="200 200"/>)").Require<Image>();
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        /// Eight points round the middle, clockwise from the top.
        std::string lit;
    };
    // The points lie off the axes, at about 21, 69, 111 degrees and so on. An eighth of the
    // circle, 45 degrees, thus lights one point, and 315 degrees all but the last, at 339. A
    // straight quarter from the left covers x from -100 to -50 and so the two points at -80.
    const Case cases[] = {{FillMethod::Radial, FillOrigin::Top, true, 0.125f, "#......."},
                          {FillMethod::Radial, FillOrigin::Top, true, 0.875f, "#######."},
                          {FillMethod::Radial, FillOrigin::Right, false, 0.5f, "##....##"},
                          {FillMethod::Radial, FillOrigin::Top, true, 0, "........"},
                          {FillMethod::Straight, FillOrigin::Left, true, 0.25f, ".....##."},
                          {FillMethod::Straight, FillOrigin::Top, true, 0.75f, "###..###"}};
    for (const Case& each : cases) {
        image.SetFill(each.method, each.origin, each.clockwise);
        image.SetFillAmount(each.amount);
        const Bitmap picture = Rendering::Capture();
        std::string lit;
        for (const auto& [x, y] :
             {std::pair(30, 80), {80, 30}, {80, -30}, {30, -80}, {-30, -80}, {-80, -30}, {-80, 30}, {-30, 80}})
            lit += RedOnCanvas(picture, x, y) > 128 ? '#' : '.';
        EXPECT_EQ(lit, each.lit);
    }
}

TEST_F(CanvasPictureTest, ASpriteKeepsItsShapeAndItsShadowFallsOutside) {
    Show(R"(
        <Image name="Ground" anchor="stretch" color="#800000">
          <Image name="Disc" sprite="Common_9Sprite/white_circle" keepAspect="true" size="300 100" pos="-400 0"/>
          <Image name="Panel" sprite="Common_9Sprite/panel" size="300 300"/>
        </Image>)");
    const Bitmap picture = Rendering::Capture();
    // The round sprite keeps its shape in a box of 300 by 100 and becomes 100 wide, ending at
    // -350. Just beyond that the ground shows, with its red of 0x80 = 128.
    EXPECT_EQ(RedOnCanvas(picture, -355, 0), 255);
    EXPECT_EQ(RedOnCanvas(picture, -345, 0), 128);
    // The panel ends at -150; its shadow darkens the ground below from 128.
    EXPECT_LT(RedOnCanvas(picture, 0, -155), 110);
}

TEST_F(CanvasPictureTest, EveryControlIsDrawnInAFewCalls) {
    const Node& page = Layout::Read("Fixtures/Controls.xml")->Instantiate(mCanvas.Get());
    Step();
    const Bitmap picture = Rendering::Capture();
    EXPECT_LE(Rendering::Stats().drawCalls, 12);
    for (Text* text : page.GetComponentsInChildren<Text>()) EXPECT_FALSE(text->IsClipped()) << text->GetText();

    // The faces of the green button and of the disabled one.
    EXPECT_GT(picture.At(145, 190).g, picture.At(145, 190).b + 80);
    EXPECT_LT(picture.At(340, 190).g, picture.At(340, 190).b);
}

// Paints red 40 into every vertex, so that a picture tells whether the effect was applied, and
// counts its runs.
class MeshCounter : public MeshEffect {
public:
    int rebuilds = 0;

    void ModifyMesh(Geometry& mesh) override {
        ++rebuilds;
        for (Vertex& vertex : mesh.vertices) vertex.color.r = 40;
    }
};

TEST_F(CanvasPictureTest, AMeshGoesThroughItsEffectsOnlyWhenItChanged) {
    Node& node = Show(R"(<Image name="Sheet" size="100 100"/>)");
    auto& effect = node.AddComponent<MeshCounter>();
    Rendering::Capture();
    node.GetRect().SetAnchoredPosition({200, 0});
    EXPECT_EQ(RedOnCanvas(Rendering::Capture(), 200, 0), 40);
    // Moving the node must reuse the finished mesh, so the second picture adds no run.
    EXPECT_EQ(effect.rebuilds, 1);

    node.GetRect().SetWidth(300);
    // The sheet now reaches 200 + 150 = 350. Before, it ended at 250, so only a rebuilt mesh
    // covers this point.
    EXPECT_EQ(RedOnCanvas(Rendering::Capture(), 340, 0), 40);
    effect.SetEnabled(false);
    EXPECT_EQ(RedOnCanvas(Rendering::Capture(), 340, 0), 255);
}

}  // namespace
}  // namespace Engine
