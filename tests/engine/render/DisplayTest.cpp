/*
 * Runs whole scenes on an offscreen display and checks when a frame is drawn, when texture memory
 * is let go and filled again, and what the pixels are afterwards. Most tests draw a reference
 * picture, disturb the scene or the window, draw again and compare bytes or single pixels. Frame
 * counts and content revisions show work that the pixels alone can't, such as a frame left out or
 * a texture decoded again. The last test uses the fixture without this display, to check that SDL
 * video stays off until a capture.
 */
#include <thread>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/core/Device.h"
#include "engine/render/PictureUser.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/scene/Revision.h"
#include "tests/engine/render/RenderFixture.h"

namespace Testing {
namespace {

using namespace Engine;

class LiveDisplayTest : public RenderFixture {
protected:
    // A display whose surface size a test can change between frames, as a user resizing a window
    // would.
    struct Resizable : OffscreenDisplay {
        Resizable() : OffscreenDisplay(true) {}
        glm::ivec2 SurfaceSize() const override { return size; }

        glm::ivec2 size{1280, 720};
    };

    void Configure(Environment& environment) override {
        RenderFixture::Configure(environment);
        // The pointer is shared with the test, so a later change of `size` reaches the display the
        // engine uses.
        environment.display = mDisplay;
    }

    // The drawn count may be lower than the number of steps: an unchanged picture is not drawn
    // again.
    int64_t FramesDrawnIn(int frames) {
        const int64_t before = Rendering::Stats().framesDrawn;
        Step(frames);
        return Rendering::Stats().framesDrawn - before;
    }

    std::shared_ptr<Resizable> mDisplay = std::make_shared<Resizable>();
};

TEST_F(LiveDisplayTest, OnlyAChangedPictureIsDrawn) {
    SpriteRenderer& sprite = Show(Square(kRed));
    EXPECT_EQ(FramesDrawnIn(5), 1);
    // Setting the values that are already in place must not count as a change.
    sprite.SetColor(Color::White());
    sprite.SetSprite(sprite.GetSprite());
    EXPECT_EQ(FramesDrawnIn(5), 0);
    sprite.SetColor(Color::Black());
    EXPECT_EQ(FramesDrawnIn(5), 1);

    Rendering::SetResolution(640, 360);
    EXPECT_EQ(FramesDrawnIn(5), 1);
    EXPECT_EQ(Rendering::PixelScale(), 0.5f);
}

/// Keeps one picture, as a screen keeps those of its hidden parts.
class Keeper : public Component, public PictureKeeper {
public:
    // Not owned; the texture must outlive its use here. In the tests the sprite that is shown
    // holds it.
    const Texture* kept = nullptr;

    void ListPictures(std::vector<const Texture*>& pictures) const override { pictures.push_back(kept); }
};

TEST_F(LiveDisplayTest, APictureThatIsNeitherDrawnNorKeptIsDecodedAgainBeforeItIsNextDrawn) {
    Bitmap halves = Square(kRed, 50);
    Fill(halves, {25, 0, 25, 50}, kGreen);
    WriteResource("Texture/Halves.png", halves.EncodePng());
    WriteResource("Texture/Kept.png", Square(kBlue, 50).EncodePng());
    SpriteRenderer& shown = Show(Sprite::Find("Texture/Halves"));
    SpriteRenderer& kept = Show(Sprite::Find("Texture/Kept"), {2, 0, 0});
    Node::Create("Keeper").AddComponent<Keeper>().kept = kept.GetSprite()->GetTexture().get();
    Draw();
    // A copy, because later calls of Draw replace mPicture.
    const Bitmap before = mPicture;
    ASSERT_EQ(Pixel(-1, 0), kRed);
    ASSERT_EQ(Pixel(1, 0), kGreen);
    const uint64_t keptRevision = kept.GetSprite()->GetTexture()->ContentRevision();

    // The second round checks that a texture that was decoded again can be let go once more.
    for (int time = 0; time < 2; ++time) {
        const uint64_t revision = shown.GetSprite()->GetTexture()->ContentRevision();
        shown.GetNode().SetActive(false);
        kept.GetNode().SetActive(false);
        // The request comes while both sprites are hidden, and the frame after it draws neither.
        // Only the texture listed by the Keeper is then expected to stay.
        PictureUser::LetGoOfUnusedSoon();
        Draw();
        shown.GetNode().SetActive(true);
        kept.GetNode().SetActive(true);
        Draw();
        EXPECT_NE(shown.GetSprite()->GetTexture()->ContentRevision(), revision) << "not decoded again";
        EXPECT_EQ(mPicture.bytes, before.bytes) << "let go " << time + 1 << " times";
    }
    // The kept texture was hidden just as long, so its unchanged revision is owed to the Keeper.
    EXPECT_EQ(kept.GetSprite()->GetTexture()->ContentRevision(), keptRevision);
}

TEST_F(LiveDisplayTest, ASmallPageLeavesMemorySoonAfterItIsLastDrawnEvenWhenKept) {
    // Each card has a black border of 2 pixels around 50 by 50; the left half has the page's
    // colour and the right half is green.
    for (const auto& [page, color] : {std::pair{"Red", kRed}, {"Blue", kBlue}}) {
        Bitmap card = Square(kBlack, 54);
        Fill(card, {2, 2, 50, 50}, color);
        Fill(card, {27, 2, 25, 50}, kGreen);
        WriteResource(fmt::format("UI/Kit/Atlas/Kit_Cards-{}.png", page), card.EncodePng());
    }
    WriteResource("UI/Kit/Atlas/Kit_Cards.png", Square(kWhite, 14).EncodePng());
    // Red and blue lie on pages of their own and the dot on the main picture. The board's atlas
    // below has no further pages, which is what sets it apart in the last check.
    WriteResource("UI/Kit/Atlas/Kit_Cards.atlas", R"({"size": [14, 14], "pages": {"Red": [54, 54], "Blue": [54, 54]},
        "sprites": {"red": {"rect": [2, 2, 50, 50], "page": "Red"}, "blue": {"rect": [2, 2, 50, 50], "page": "Blue"},
                    "dot": {"rect": [2, 2, 10, 10]}}})");
    WriteResource("UI/Kit/Atlas/Kit_Board.png", Square(kWhite, 50).EncodePng());
    WriteResource("UI/Kit/Atlas/Kit_Board.atlas", R"({"sprites": {"board": {"rect": [0, 0, 50, 50]}}})");
    SpriteRenderer& red = Show(Sprite::Find("Kit_Cards/red"), {-1, 0, 0});
    SpriteRenderer& blue = Show(Sprite::Find("Kit_Cards/blue"), {1, 0, 0});
    SpriteRenderer& board = Show(Sprite::Find("Kit_Board/board"), {0, 1, 0});
    Show(Sprite::Find("Kit_Cards/dot"), {0, -1, 0});
    auto& keeper = Node::Create("Keeper").AddComponent<Keeper>();
    keeper.kept = red.GetSprite()->GetTexture().get();
    Node::Create("Keeper").AddComponent<Keeper>().kept = board.GetSprite()->GetTexture().get();
    Draw();
    const Bitmap before = mPicture;
    // One unit is 100 pixels from the middle. The red card is centred at -100, so -110 falls in
    // its left half and -90 in its green one.
    ASSERT_EQ(std::tuple(Pixel(-110, 0), Pixel(-90, 0), Pixel(90, 0), Pixel(0, -100)),
              std::tuple(kRed, kGreen, kBlue, kWhite));
    const auto revisions = [&] {
        return std::tuple(red.GetSprite()->GetTexture()->ContentRevision(),
                          blue.GetSprite()->GetTexture()->ContentRevision(),
                          board.GetSprite()->GetTexture()->ContentRevision());
    };
    const auto [redRevision, blueRevision, boardRevision] = revisions();

    // Blue and the dot stay visible throughout, so blue shows that a page in use is left alone.
    const auto hideFor = [&](int frames) {
        red.GetNode().SetActive(false);
        board.GetNode().SetActive(false);
        Step(frames);
        PictureUser::LetGoOfUnusedSoon();
        Draw();
        red.GetNode().SetActive(true);
        board.GetNode().SetActive(true);
        Draw();
        EXPECT_EQ(mPicture.bytes, before.bytes) << "after " << frames << " frames";
    };
    // As a trick's cards are out of sight between the hand and the table.
    hideFor(20);
    EXPECT_EQ(revisions(), std::tuple(redRevision, blueRevision, boardRevision));
    // After the longer wait the red page goes although a Keeper lists it; the board, hidden and
    // kept in the same way, stays.
    hideFor(300);
    EXPECT_NE(std::get<0>(revisions()), redRevision) << "not let go";
    EXPECT_EQ(std::get<1>(revisions()), blueRevision) << "let go while drawn";
    EXPECT_EQ(std::get<2>(revisions()), boardRevision) << "a kept atlas on one page let go";
}

TEST_F(LiveDisplayTest, ALargeFileComesInBandsWithTheSamePixelsAsAWholeUpload) {
    // Large enough to come in bands, with a seam between them in view; half see-through.
    Bitmap picture(1100, 1000);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto alpha = static_cast<uint8_t>(x < 550 ? 255 : 128 + (x + y) % 128);
            picture.Set(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 3), 90, alpha});
        }
    }
    // The reference texture is built straight from the bitmap, with no file involved. The same
    // renderer shows the files afterwards, so only the way of loading differs.
    SpriteRenderer& renderer = Show(Sprite::Create(std::make_shared<Texture>("Whole", picture)));
    Draw();
    const Bitmap whole = mPicture;

    for (const bool isPrefetched : {false, true}) {
        const std::string name = isPrefetched ? "Texture/Prefetched" : "Texture/Drawn";
        WriteResource(name + ".png", picture.EncodePng());
        const std::shared_ptr<Sprite> sprite = Sprite::Find(name);
        // The bands of a prefetched file are uploaded over the frames before it is drawn.
        if (isPrefetched) sprite->Prefetch();
        Step(3);
        renderer.SetSprite(sprite);
        Draw();
        EXPECT_EQ(mPicture.bytes, whole.bytes) << name;
    }
}

TEST_F(LiveDisplayTest, AGrownWindowGetsBarsAndTheDenserFileAndAShrunkOneTheLighterAgain) {
    WriteResource("Texture/Cloth.png", Square(kRed, 50).EncodePng());
    WriteResource("Texture/Cloth@2x.png", Square(kGreen, 100).EncodePng());
    Show(Sprite::Find("Texture/Cloth"));
    Draw();
    // The square is 50 pixels wide around the middle, so 24 is its last column and 25 lies
    // outside.
    EXPECT_EQ(Pixel(24, 0), kRed);

    // Asks for a new frame, then steps until one passes with nothing drawn. The short sleeps give
    // the workers time to decode, and the count bounds the wait.
    const auto settle = [this] {
        Revision::TouchPicture();
        for (int i = 0; i < 5000 && FramesDrawnIn(1) > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Draw();
    };
    mDisplay->size = {1920, 1200};
    // At the full width of 1920 the picture is 1080 high. The 120 rows left over are split into
    // bars of 60.
    EXPECT_EQ(mDisplay->PictureArea(), (PixelRect{0, 60, 1920, 1080}));
    settle();
    EXPECT_EQ(Pixel(24, 0), kGreen);
    EXPECT_EQ(Pixel(25, 0), kBlack);

    // The lighter file is decoded on a worker while the denser one is still shown.
    mDisplay->size = {1280, 720};
    // The comma runs settle() before each look at the pixel, so every try judges a fresh picture.
    for (int tries = 0; tries < 100 && (settle(), Pixel(24, 0) != kRed); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Pixel(24, 0), kRed) << "the denser file's pixels are let go";
}

TEST_F(LiveDisplayTest, AResizedScreenIsDrawnAgainAtOnce) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    // 3.6 units are 360 pixels, half of the height of 720, so the square's centre lies on the
    // bottom edge.
    Show(Square(kRed), {0, -3.6f, 0});
    EXPECT_EQ(FramesDrawnIn(1), 1);
    mDisplay->size = {960, 480};
    Screen::Resize(960, 480);
    EXPECT_EQ(FramesDrawnIn(1), 1);
    // Reads the frame buffer itself, with the origin at the bottom left, because Draw would paint
    // a picture of its own.
    const auto pixel = [](int x, int y) {
        Color32 color;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
        return color;
    };
    // The red square stands on the bottom edge, in the middle; the far corner is the background.
    EXPECT_EQ(pixel(480, 5), kRed);
    EXPECT_EQ(pixel(959, 479), kBlue);
}

using HeadlessTest = RenderFixture;

TEST_F(HeadlessTest, NothingStartsGlUntilACapture) {
    WriteResource("Texture/Cloth.png", Square(kRed).EncodePng());
    // Waiting for the sprite shows that its file can be loaded without video having been started.
    Show(Sprite::Find("Texture/Cloth")).GetSprite()->Wait();
    Step(3);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);

    Draw();
    // The second capture must work after a restart too, with the sprite found and shown anew.
    Restart();
    Show(Sprite::Find("Texture/Cloth"));
    Draw();
    EXPECT_EQ(Pixel(0, 0), kRed);
}

}  // namespace
}  // namespace Testing
