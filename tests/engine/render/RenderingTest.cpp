/*
 * Checks the engine's painting by reading single pixels, comparing whole bitmaps and counting draw
 * calls. Pixel counts from the middle of a 1280 by 720 screen with y upwards, and at the default
 * camera one unit is 100 pixels, so a 100-pixel square at the origin covers -50 to 49 both ways.
 * The tests of partial repainting go through a KeptPicture instead, whose first paint is whole and
 * gives the later ones something to differ from.
 */
#include <fmt/format.h>

#include "engine/core/Environment.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/display/Display.h"
#include "engine/render/frame/Painter.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace Testing {
namespace {

using namespace Engine;

class RenderingTest : public RenderFixture {
protected:
    // Hands its geometry and paint to the draw list as they stand, so that a test can try clips,
    // vertex channels and solid parts directly and change them between frames.
    struct Scribble : Drawable {
        void Draw(DrawList& list) override { list.Add(geometry, GetTransform().LocalToWorld(), paint); }

        Geometry geometry;
        Paint paint;
    };

    static Scribble& AddScribble() { return Node::Create("Scribble").AddComponent<Scribble>(); }

    /// A check, so that a backdrop copied to a wrong place shows.
    void ShowCheckedCloth() {
        Bitmap cloth = Square(kGreen, 400);
        for (int y = 0; y < 400; y += 5) {
            // Every second row starts 5 pixels in: at y = 5 the red squares begin at x = 5, 15,
            // 25, and at y = 10 at 0, 10, 20.
            for (int x = (y / 5) % 2 * 5; x < 400; x += 10) Fill(cloth, {x, y, 5, 5}, kRed);
        }
        Show(cloth);
    }

    /// A picture kept from frame to frame, as a window's is, painted in parts; and one painted whole to check it by.
    struct KeptPicture {
        std::shared_ptr<Texture> kept = Texture::MakeRenderTarget(Screen::Width(), Screen::Height());
        std::shared_ptr<Texture> whole = Texture::MakeRenderTarget(Screen::Width(), Screen::Height());
        // Carries what was painted from one Paint to the next. A new one knows of nothing, so the
        // first paint is whole.
        DamageTracker tracker;

        /// Paints both, and expects them alike.
        Repaint Paint(const std::string& moment) {
            Painter& painter = PerRun<Painter>();
            // Only this call gets the tracker and may paint in parts; the next one paints the same
            // scene whole.
            const Repaint repaint = painter.PaintScreenInto(*kept, tracker);
            painter.PaintScreenInto(*whole);
            GlDevice& device = Host().display->Gl();
            // No tolerance: a repaint in parts must match the whole one to the last bit.
            EXPECT_TRUE(device.Read(*kept).bytes == device.Read(*whole).bytes) << moment;
            return repaint;
        }
    };
};

TEST_F(RenderingTest, ASpriteIsUprightTintedAndBlendedWithoutFringes) {
    // Row 0 is the top: the upper half is red, the lower left half-clear white, the lower right
    // clear green. Centred at (1, 1), the square covers pixels 50 to 149 both ways.
    Bitmap pixels = Square(kRed);
    Fill(pixels, {0, 50, 50, 50}, {255, 255, 255, 128});
    Fill(pixels, {50, 50, 50, 50}, {0, 255, 0, 0});
    Camera::Main()->SetBackground(kBlue.ToColor());
    SpriteRenderer& sprite = Show(pixels, {1, 1, 0});
    Draw();
    EXPECT_EQ(Pixel(50, 149), kRed);
    EXPECT_EQ(Pixel(49, 149), kBlue);
    EXPECT_EQ(Pixel(50, 150), kBlue);
    EXPECT_THAT(Pixel(75, 75), LooksLike({128, 128, 255}));
    // The area counts from the screen's bottom left, but the bitmap's rows from its top: row 10 of
    // the 20 above y = 500 is y = 509, which is 149 above the middle.
    EXPECT_EQ(Rendering::ReadPixels({690, 500, 10.9f, 20}).At(0, 10), kRed);
    // At twice the size, (1400, 440) stands for (700, 220) from the top left, which is 60 right of
    // the middle and 140 above it.
    EXPECT_EQ(Rendering::Capture(2).At(1400, 440), kRed);

    sprite.SetColor({1, 1, 1, 0.5f});
    // Half a pixel up, pixel row 100 samples midway between the red row and the clear green one.
    // With colour weighted by alpha, that gives a quarter of red over blue, (64, 0, 191);
    // unweighted, green would mix in.
    sprite.GetTransform().SetPosition({1, 1.005f, 0});
    Draw();
    EXPECT_THAT(Pixel(100, 125), LooksLike({128, 0, 127}));
    EXPECT_THAT(Pixel(125, 100), LooksLike({64, 0, 191})) << "the clear pixels' green must not bleed";
}

TEST_F(RenderingTest, DrawsByCameraThenOrderThenDistanceThenTree) {
    SpriteRenderer& red = Show(Square(kRed));
    SpriteRenderer& green = Show(Square(kGreen));
    // Draws before it reads, so that each expectation sees the change made just above it.
    const auto onTop = [this] { return Draw(), Pixel(0, 0); };
    EXPECT_EQ(onTop(), kGreen);
    red.GetNode().SetAsLastSibling();
    EXPECT_EQ(onTop(), kRed);
    // Farther from the camera now, red loses although it is still the last sibling.
    red.GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(onTop(), kGreen);
    red.SetSortingOrder(1);
    EXPECT_EQ(onTop(), kRed);

    auto& overlay = Node::Create("UICamera").AddComponent<Camera>();
    overlay.SetShownLayer(Layer::UI);
    // The camera of higher order draws later, so green covers red in spite of red's sorting order.
    // At -1 it draws before the main camera, and red is on top again.
    overlay.SetOrder(1);
    green.GetNode().SetLayer(Layer::UI);
    EXPECT_EQ(onTop(), kGreen);
    overlay.SetOrder(-1);
    EXPECT_EQ(onTop(), kRed);
    red.GetNode().Destroy();
    green.SetEnabled(false);
    EXPECT_EQ(onTop(), kBlack);
}

TEST_F(RenderingTest, BatchingNeverChangesThePicture) {
    const std::array colors{kRed, kGreen, kBlue, kWhite};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Color32 color : colors)
        sprites.push_back(Sprite::Create(std::make_shared<Texture>("", Square(color, 40))));

    // The fixed seed gives the same 300 sprites on each run.
    Random random(7);
    Bitmap expected(1280, 720);
    Fill(expected, {0, 0, 1280, 720}, kBlack);
    for (int i = 0; i < 300; ++i) {
        const int kind = random.Range(0, 4);
        const glm::ivec2 middle{random.Range(-400, 400), random.Range(-300, 300)};
        Show(sprites[kind], Vec3(middle, 0) / 100.0f);
        // The world position counted from the bitmap's top left: 640 + x - 20 and 360 - y - 20.
        // The ranges above keep the square inside 1280 by 720, which Fill needs, as it does not
        // clip.
        Fill(expected, {620 + middle.x, 340 - middle.y, 40, 40}, colors[kind]);
    }
    Draw();
    EXPECT_TRUE(mPicture.bytes == expected.bytes);
    // Drawn strictly in turn, four textures picked at random would change about 225 times in 300
    // sprites. Sprites that do not overlap must therefore be gathered by texture, while the
    // comparison above holds overlapping ones to their order.
    EXPECT_LT(Rendering::Stats().drawCalls, 30);
}

TEST_F(RenderingTest, ARingThatPulsesOverAStillTableIsPaintedInPartsAsIfWhole) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    ShowCheckedCloth();
    Show(Square({255, 255, 255, 128}, 120), {0.2f, 0.1f, 0});
    Bitmap ring = Square({255, 200, 0, 160}, 60);
    // The hole is clear, so what lies under the ring must be right there too.
    Fill(ring, {20, 20, 20, 20}, {0, 0, 0, 0});
    SpriteRenderer& pulse = Show(ring, {0.3f, 0.2f, 0});

    KeptPicture picture;
    GlDevice& device = Host().display->Gl();
    const int64_t copiesBefore = device.GetBackdrops().Copies();
    for (int frame = 0; frame < 8; ++frame) {
        // The scale climbs from 1 to 1.16 and falls back to 1 at frame 5, so the ring also shrinks
        // and uncovers what it hid.
        pulse.GetTransform().SetLocalScale(Vec3(1 + 0.04f * static_cast<float>(frame % 5)));
        EXPECT_EQ(picture.Paint(fmt::format("frame {}", frame)).whole, frame == 0);
    }
    EXPECT_GE(device.GetBackdrops().Copies() - copiesBefore, 4) << "the cloth and the plate come from the backdrop";
}

TEST_F(RenderingTest, ALargeEffectOverAStillScreenIsPaintedOverTheScreensBackdrop) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    ShowCheckedCloth();
    Show(Square({0, 0, 40, 150}, 400));
    // Rays that turn, over most of the screen.
    Bitmap rays = Square({255, 255, 255, 0}, 200);
    for (int x = 0; x < 200; x += 20) Fill(rays, {x, 0, 8, 200}, {255, 220, 0, 120});
    SpriteRenderer& turning = Show(rays);
    // 200 pixels times 6 make 1200, so the effect spans most of the screen, and still only the
    // first frame may be painted whole.
    turning.GetTransform().SetLocalScale(Vec3(6));

    KeptPicture picture;
    GlDevice& device = Host().display->Gl();
    const int64_t copiesBefore = device.GetBackdrops().Copies();
    for (int frame = 0; frame < 8; ++frame) {
        turning.GetTransform().SetLocalEulerAngles({0, 0, 7.0f * static_cast<float>(frame)});
        const Repaint repaint = picture.Paint(fmt::format("frame {}", frame));
        EXPECT_EQ(repaint.whole, frame == 0) << frame;
    }
    EXPECT_GE(device.GetBackdrops().Copies() - copiesBefore, 4) << "the cloth and the veil come from the backdrop";
}

TEST_F(RenderingTest, APictureWhosePixelsChangeInPlaceIsPaintedAgainInParts) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    Show(Square(kGreen, 400));
    SpriteRenderer& panel = Show(Square(kWhite, 60), {0.3f, 0.2f, 0});
    // The texture that the panel's sprite already shows, so Update changes the picture without a
    // call to the renderer.
    const std::shared_ptr<Texture> pixels = panel.GetSprite()->GetTexture();

    KeptPicture picture;
    for (int frame = 0; frame < 4; ++frame) {
        // Nothing moves: only what the texture holds tells this frame from the last.
        const Bitmap stripe = Square(frame % 2 == 0 ? kRed : kBlack, 20);
        // The last argument is a row's length in bytes, 20 pixels of 4. The stripes start at 0,
        // 10, 20 and 30, each lying half over the one before in the other colour, and end at 50 of
        // the panel's 60.
        pixels->Update({10 * frame, 20, 20, 20}, stripe.bytes.data(), stripe.width * 4);
        EXPECT_EQ(picture.Paint(fmt::format("frame {}", frame)).whole, frame == 0);
    }
}

TEST_F(RenderingTest, WhatChangesWhollyUnderAnOpaquePanelDrawnLaterIsNotPainted) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    Show(Square(kGreen, 400));
    // A light that sweeps across the ground, and a plain opaque panel over the middle of its way.
    SpriteRenderer& light = Show(Square({255, 255, 255, 128}, 40));
    Scribble& panel = AddScribble();
    // Spans -0.5 to 0.5 both ways with full alpha. Made after the light, it is drawn over it.
    panel.geometry.AddQuad({-0.5f, -0.5f, 1, 1}, {0, 0}, {1, 1}, Color32{200, 40, 40, 255});

    KeptPicture picture;
    const auto paint = [&](float lightX) {
        light.GetTransform().SetPosition({lightX, 0, 0});
        return picture.Paint(fmt::format("at {}", lightX));
    };
    paint(-0.3f);
    // The light reaches 0.2 to each side, so it went from -0.5 to -0.1 across to -0.4 to 0, both
    // within the panel.
    EXPECT_TRUE(paint(-0.2f).IsNothing()) << "it moved under the panel";
    EXPECT_TRUE(paint(0.2f).IsNothing());

    // Half out from under it, it is painted both where it went and where it is, and the picture is as if whole.
    const Repaint halfOut = paint(0.55f);
    // At 0.55 the light spans 0.35 to 0.75 and crosses the panel's edge at 0.5.
    ASSERT_FALSE(halfOut.IsNothing());
    EXPECT_FALSE(halfOut.whole);
    EXPECT_FALSE(paint(0.7f).IsNothing()) << "wholly out";
    // The light now spans 0.1 to 0.5 and is hidden, but the ground it left, 0.5 to 0.9, shows and
    // must be painted.
    EXPECT_FALSE(paint(0.3f).IsNothing()) << "back under, it leaves a place to paint";
    EXPECT_TRUE(paint(0).IsNothing());

    // Once the panel itself changes, its place is painted again with all that lies under it.
    panel.paint.tint = Color(1, 1, 1, 0.5f);
    EXPECT_FALSE(paint(-0.2f).IsNothing()) << "the panel lets it through now";
}

TEST_F(RenderingTest, ATexturedPanelHidesWhatChangesOnlyUnderItsOpaquePart) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    Show(Square(kGreen, 400));
    SpriteRenderer& light = Show(Square({255, 255, 255, 128}, 20));
    // A see-through rim of 20 pixels round an opaque middle, which the paint names.
    Bitmap framed = Square({255, 0, 0, 100}, 100);
    Fill(framed, {20, 20, 60, 60}, kRed);
    const auto texture = std::make_shared<Texture>("Panel", framed);
    Scribble& panel = AddScribble();
    panel.geometry.AddQuad({-0.5f, -0.5f, 1, 1}, {0, 1}, {1, 0});
    // The opaque middle spans -0.3 to 0.3, and the part named solid stays a hundredth inside it.
    // The paint is given a bare address, so the test itself holds the texture.
    panel.paint = {.texture = texture.get(), .solid = {-0.29f, -0.29f, 0.58f, 0.58f}};

    KeptPicture picture;
    const auto paint = [&](Vec2 at) {
        light.GetTransform().SetPosition(Vec3(at, 0));
        return picture.Paint(fmt::format("at {}, {}", at.x, at.y));
    };
    paint({0, 0});
    // The light reaches 0.1 to each side: 0 to 0.2 across, within the solid part's 0.29. The next
    // place spans 0.2 to 0.4 and leaves it.
    EXPECT_TRUE(paint({0.1f, 0.05f}).IsNothing()) << "under the opaque middle";
    EXPECT_FALSE(paint({0.3f, 0.05f}).IsNothing()) << "under the rim, which lets it through";
    EXPECT_FALSE(paint({0, 0}).IsNothing());

    // Turned, its opaque middle no longer fills the upright rectangle around it: a corner of the light shows.
    panel.GetNode().GetTransform().SetLocalRotation(glm::angleAxis(0.3f, Vec3(0, 0, 1)));
    // The light spans -0.18 to 0.02 across and 0.15 to 0.35 up. The upright rectangle round the
    // turned solid part reaches 0.29 * (cos 0.3 + sin 0.3), about 0.36, so judging by that
    // rectangle would hide the light by mistake.
    paint({-0.08f, 0.25f});
    EXPECT_FALSE(paint({-0.07f, 0.25f}).IsNothing()) << "a turned panel hides nothing";
}

TEST_F(RenderingTest, StacksThatOnlyTouchShareTheirDrawCalls) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(Sprite::Create(std::make_shared<Texture>("", Square(kRed))));
    // Each number picks a texture, from the bottom of the stack up. No stack falls in number, so
    // drawing all of 0, then 1, 2 and 3 keeps every stack's order in four calls, although the
    // first stack made holds only 3.
    const std::vector<std::vector<int>> stacks{{3}, {0, 1, 3}, {0, 2, 3}, {2}, {1, 2}, {0, 0, 3}};
    float x = -3;
    for (const auto& stack : stacks) {
        for (const int kind : stack) Show(sprites[kind], {x, 0, 0});
        // The squares are one unit wide, so neighbouring stacks share an edge and do not overlap.
        x += 1;
    }
    // The view ends 6.4 units from the middle, so this square is out of sight and its texture must
    // not cost a fifth call.
    Show(Square(kBlue), {20, 0, 0});
    Draw();
    EXPECT_EQ(Rendering::Stats().drawCalls, 4);
}

TEST_F(RenderingTest, AClipCutsTrianglesWithoutSqueezingTheirTexture) {
    Bitmap halves = Square(kRed);
    Fill(halves, {50, 0, 50, 50}, kGreen);
    Texture texture("", halves);
    Scribble& scribble = AddScribble();
    scribble.geometry.AddQuad({-1, -1, 2, 2}, {0, 1}, {1, 0});
    // The clip spans -0.1 to 0.5 across and -0.2 to 0.7 up, which is pixels -10 to 49 and -20 to
    // 69. The texture turns from red to green at 0; squeezed into the clip it would turn at 0.2,
    // and pixel (3, 3) would be red.
    scribble.paint = {.texture = &texture, .clip = Rect{-0.1f, -0.2f, 0.6f, 0.9f}};
    Draw();
    for (const auto& [x, y, color] : std::vector<std::tuple<int, int, Color32>>{{-10, -20, kRed},
                                                                                {-3, 30, kRed},
                                                                                {3, 3, kGreen},
                                                                                {49, 69, kGreen},
                                                                                {-11, 0, kBlack},
                                                                                {50, 0, kBlack},
                                                                                {0, -21, kBlack},
                                                                                {0, 70, kBlack}}) {
        EXPECT_EQ(Pixel(x, y), color) << x << ", " << y;
    }
}

TEST_F(RenderingTest, AMaterialsShaderGetsItsParametersAndTheExtraChannels) {
    WriteResource("Mask.png", Square(kBlue, 4).EncodePng());
    WriteResource("Mix.shader", R"(uniform float _Power; uniform vec4 _Tint; uniform sampler2D _Mask;
        void main() { outColor = vec4(_Tint.r * _Power, vUv1.x + vUv2.y, texture(_Mask, vUv).b, 1.0) * texture(_MainTex, vUv); })");
    WriteResource(
        "Mix.mat",
        R"({"shader": "Mix", "floats": {"_Power": 0.5}, "colors": {"_Tint": "#F00"}, "textures": {"_Mask": "Mask"}})");
    // The material names its shader and its mask, so all three files are written before this.
    const auto material = Material::Find("Mix");
    Scribble& scribble = AddScribble();
    scribble.geometry.AddQuad({-1, -1, 2, 2}, {0, 1}, {1, 0});
    for (Vertex& vertex : scribble.geometry.vertices) vertex.uv1 = vertex.uv2 = Vec2(0.125f);
    scribble.paint.material = material.get();
    Draw();
    // Red is 1 * 0.5, green 0.125 + 0.125 from the two extra channels, and blue the mask's 1. No
    // main texture is set yet, and its factor leaves them unchanged.
    EXPECT_THAT(Pixel(0, 0), LooksLike({128, 64, 255}));

    material->SetFloat("_Power", 1);
    // With a power of 1 the shader computes (1, 0.25, 1), from which the red texture takes green
    // and blue away.
    material->SetMainTexture(std::make_shared<Texture>("", Square(kRed)));
    Draw();
    EXPECT_THAT(Pixel(0, 0), LooksLike(kRed));
}

TEST_F(RenderingTest, AShaderThatDoesNotCompileIsReportedAndDrawsPlainly) {
    WriteResource("Broken.shader", "void main() { nonsense }");
    WriteResource("Broken.mat", R"({"shader": "Broken"})");
    Show(Square(kRed)).SetSharedMaterial(Material::Find("Broken"));
    Draw();
    ExpectLogged("The shader 'Broken' does not compile");
    EXPECT_EQ(Pixel(0, 0), kRed);
}

TEST_F(RenderingTest, ACameraDrawsIntoItsTargetInsteadOfTheScreen) {
    Show(Square(kGreen), {0, 3, 0}).GetNode().SetLayer(Layer::UI);
    auto& camera = Node::Create("Portrait").AddComponent<Camera>();
    camera.SetShownLayer(Layer::UI);
    camera.SetBackground(Color::Clear());
    // The view is 7.2 units high, so 72 pixels give 10 to a unit, and the square at y = 3 lies 30
    // above the middle, at row 6. Row 66 mirrors it and would be green if the picture were upside
    // down.
    camera.SetTargetTexture(Texture::MakeRenderTarget(72, 72));
    camera.Render();
    const Bitmap pixels = camera.TargetTexture()->ReadPixels();
    EXPECT_EQ(pixels.At(36, 6), kGreen);
    EXPECT_EQ(pixels.At(36, 66).a, 0);

    // Shown at its own size, the target's row 6 is again 30 pixels above the middle. Pixel (0,
    // 300) is where the square would be if it had gone to the screen.
    Show(Sprite::Create(camera.TargetTexture()));
    Draw();
    EXPECT_EQ(Pixel(0, 30), kGreen);
    EXPECT_EQ(Pixel(0, 300), kBlack);
}

TEST_F(RenderingTest, CameraConversionsAgreeWithWhatIsDrawn) {
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetPosition({1, 0, -10});
    camera.GetTransform().SetEulerAngles({0, 0, 90});
    // Half the view's height is 7.2 units, so a unit is 50 pixels. Seen from the camera, the point
    // is at (2, 4), and turned back by 90 degrees at (4, -2): 200 pixels right and 100 down, or
    // (840, 260) from the screen's corner, at a depth of 10.
    camera.SetOrthographicSize(7.2f);
    const Vec3 world(3, 4, 0);
    Show(Square(kRed), world);
    Draw();
    EXPECT_EQ(Pixel(200, -100), kRed);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), Vec3(840, 260, 10)), 0.01f);
    const Ray ray = camera.ScreenPointToRay({840, 260});
    EXPECT_LT(glm::distance(ray.origin + ray.direction * 10.0f, world), 0.001f);
}

TEST_F(RenderingTest, ALineKeepsItsWidthRoundACorner) {
    auto& line = Node::Create("Line").AddComponent<LineRenderer>();
    line.SetWidth(0.2f);
    line.SetPositions(std::vector<Vec3>{{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}});
    Draw();
    // The line reaches 10 pixels to each side. (9, -10) lies in the outer corner, which two plain
    // segments would leave empty.
    EXPECT_THAT((std::array{Pixel(-50, 9), Pixel(9, -10), Pixel(9, 50)}), ::testing::Each(kWhite));
    // (-101, 0) is just past the start: the ends are not lengthened.
    EXPECT_THAT((std::array{Pixel(-50, 10), Pixel(10, 50), Pixel(-101, 0)}), ::testing::Each(kBlack));
}

TEST_F(RenderingTest, ParticlesBurstFlyAndEndWithoutTouchingTheGamesChance) {
    // A copy of the game's generator. Had the particles drawn from the original, the two would
    // give different numbers at the end.
    Random untouched = Random::Game();
    Node& node = Node::Create("Confetti");
    node.GetTransform().SetLocalScale(Vec3(0.01f));
    auto& particles = node.AddComponent<ParticleSystem>();
    particles.settings = {.colors = {kRed.ToColor()}, .burst = 5, .rate = 20, .duration = 0.5f, .direction = Vec2(90)};
    particles.Play();
    Wait(0.6);
    // The burst of 5 and half a second at 20 a second make 15, give or take one for how the steps
    // fall.
    EXPECT_NEAR(particles.ParticleCount(), 15, 1);
    Draw();
    EXPECT_EQ(Pixel(0, 64), kRed);
    EXPECT_EQ(Pixel(0, 72), kBlack);
    Wait(1);
    EXPECT_FALSE(particles.IsPlaying());

    node.SetActive(false);
    node.SetActive(true);
    // Switching the node on again starts the effect over, and with no time passed there is only
    // the burst.
    EXPECT_EQ(particles.ParticleCount(), 5);
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

}  // namespace
}  // namespace Testing
