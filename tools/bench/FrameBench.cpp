/*
 * Builds one synthetic screen, a table of cards under a grid of interface tiles, and measures its
 * frames in three states: sixty tweens running, a single card moving, and nothing moving.
 * BusyScene lays everything out in its constructor, then Animate or MoveOneCard may start tweens,
 * and Step is handed to MeasureFrames as the frame to repeat. Time comes from a manual clock which
 * the scene and its runtime share, so each run goes through the same frames however fast the
 * machine is.
 */
#include "engine/Runtime.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "tools/bench/FrameMeter.h"

namespace Bench {
namespace {

using namespace Engine;

/// 300 sprites from eight textures and 40 outlined texts: a table of 60 cards and cloth under 40 tiles of six images
/// and a text.
class BusyScene {
public:
    // MakeEnvironment reads mClock, so mClock has to stay declared before mRuntime: members are
    // built in the order of their declaration. The sprites and both vectors are ready by the time
    // this body runs.
    BusyScene() : mRuntime(MakeEnvironment()) {
        Node::Create("Main Camera").AddComponent<Camera>();
        LayTable();
        Node& canvas = MakeCanvas();
        for (int i = 0; i < 40; ++i) AddTile(canvas, i);
    }

    /// 60 tweens that never end.
    void Animate() {
        // Four tweens a round make the sixty. The cards are 0, 3, up to 42, the scaled tiles 0, 2,
        // up to 28, and the faded badges sit on tiles 1, 3, up to 29, so no node gets two kinds of
        // tween except the cards, which both move and turn.
        for (int i = 0; i < 15; ++i) {
            Node& card = *mCards[i * 3];
            Tweens::MoveLocal(card, {0, 0, 0}, 1).SetLoops(Tween::kForever);
            Tweens::RotateLocal(card, {0, 0, 170}, 1).SetLoops(Tween::kForever);
            Tweens::Scale(*mTiles[i * 2], 0.9f, 0.5f).SetLoops(Tween::kForever);
            Tweens::Fade(mTiles[i * 2 + 1]->At<Image>("Badge"), 0.2f, 0.5f).SetLoops(Tween::kForever);
        }
    }

    /// A card that goes to and fro on the table, and nothing else.
    void MoveOneCard() {
        // Card 45 is one of the face-up row, which LayTable does not turn. The target is worked
        // out once, from where the card lies now, half a unit to its right.
        Tweens::MoveLocal(*mCards[45], mCards[45]->GetTransform().LocalPosition() + Vec3(0.5f, 0, 0), 1)
            .SetLoops(Tween::kForever);
    }

    void Step() {
        // The clock goes first, so that the runtime's step finds one frame's time gone by. Without
        // it the tweens would have no time to move in.
        mClock->Advance(ManualClock::kFrame);
        mRuntime.Step();
    }

private:
    Environment MakeEnvironment() const {
        // The package root is the folder of the running program, taken from the link that Linux
        // keeps to it, so the working directory does not matter.
        return {.clock = mClock,
                .packageRoot = std::filesystem::read_symlink("/proc/self/exe").parent_path(),
                .display = std::make_shared<OffscreenDisplay>(true)};
    }

    // Each call makes a texture of its own. Nodes share one only when they are given the same
    // returned sprite, which is how the scene keeps to eight textures.
    static std::shared_ptr<Sprite> MakeSprite(int width, int height, float slice = 0) {
        Bitmap pixels(width, height);
        std::ranges::fill(pixels.bytes, 200);
        const Sprite::Shape shape{.rect = Rect::FromCorners({}, {width, height}),
                                  .slice = {slice, slice, slice, slice}};
        return std::make_shared<Sprite>("", std::make_shared<Texture>("", std::move(pixels)), shape);
    }

    void LayTable() {
        Node::Create("Cloth").AddComponent<SpriteRenderer>().SetSprite(MakeSprite(1280, 720));
        const auto back = MakeSprite(70, 100);
        const auto face = MakeSprite(100, 140);
        // Seats 0 to 2 get thirteen cards each and seat 3 the remaining twenty, 39 to 58, which
        // are the ones with the face sprite. The min keeps cards from 52 on in seat 3, where i /
        // 13 would give 4.
        for (int i = 0; i < 59; ++i) {
            Node& card = *mCards.emplace_back(&Node::Create("Card"));
            auto& renderer = card.AddComponent<SpriteRenderer>();
            renderer.SetSprite(i < 39 ? back : face);
            renderer.SetSortingOrder(i + 1);
            const int seat = std::min(i / 13, 3);
            const Quat turn = FromEuler({0, 0, 90 * (seat + 1)});
            card.GetTransform().SetLocalRotation(turn);
            // The row is laid out along the bottom edge and then turned to its seat together with
            // the cards. Card 39 has seat 3, a full turn, and (39 - 39 - 6) * 0.3 = -1.8, so it
            // lies at (-1.8, -2.8); card 58 ends that longer row at 3.9.
            card.GetTransform().SetLocalPosition(turn * Vec3((i - seat * 13 - 6) * 0.3, -2.8, 0));
        }
    }

    static Node& MakeCanvas() {
        auto& camera = Node::Create("UICamera").AddComponent<Camera>();
        // This camera shows the UI layer, which the canvas is put on below, and its order sets it
        // apart from the main camera that shows the table.
        camera.SetShownLayer(Layer::UI);
        camera.SetOrder(1);
        Node& canvas = Node::Create("Canvas");
        canvas.SetLayer(Layer::UI);
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        return canvas;
    }

    static Node& AddBox(Node& parent, std::string name, Vec2 position, Vec2 size) {
        Node& node = Node::Create(std::move(name), &parent);
        node.GetRect().SetAnchoredPosition(position);
        node.GetRect().SetSize(size);
        return node;
    }

    void AddTile(Node& canvas, int number) {
        // Eight columns and five rows, centred on the canvas: x runs from -546 to 546 and y from
        // -280 to 280. Tile 13 is column 5 of row 1, at (234, -140). Steps of 156 and 140 leave a
        // gap of 8 around tiles of 148 by 132.
        const glm::ivec2 place(number % 8 * 156 - 546, number / 8 * 140 - 280);
        Node& tile = *mTiles.emplace_back(&AddBox(canvas, "Tile", place, {148, 132}));
        tile.AddComponent<Image>().SetSprite(mPanel);
        AddBox(tile, "Picture", {0, 20}, {120, 80}).AddComponent<Image>().SetSprite(mPicture);
        AddBox(tile, "Head", {-40, 30}, {48, 48}).AddComponent<Image>().SetSprite(mHead);
        AddBox(tile, "Button", {0, -42}, {132, 36}).AddComponent<Image>().SetSprite(mPanel);
        AddBox(tile, "Coin", {-48, -42}, {28, 28}).AddComponent<Image>().SetSprite(mCoin);
        auto& text = AddBox(tile, "Price", {14, -42}, {100, 36}).AddComponent<Text>();
        text.SetFontSize(16);
        text.SetOrnaments({.outline = 0.17f, .shadow = 0.07f});
        // The number makes each tile's text different, from "Buy 10,500" to "Buy 49,500", so no
        // two tiles show the same string.
        text.SetText(fmt::format("Buy {},500", number + 10));
        // Animate finds this node by its name, so the two must change together.
        AddBox(tile, "Badge", {52, 46}, {36, 36}).AddComponent<Image>().SetSprite(mBadge);
    }

    std::shared_ptr<ManualClock> mClock = std::make_shared<ManualClock>(std::chrono::system_clock::time_point());
    Runtime mRuntime;
    std::shared_ptr<Sprite> mPanel = MakeSprite(48, 48, 12);
    std::shared_ptr<Sprite> mPicture = MakeSprite(120, 80);
    std::shared_ptr<Sprite> mHead = MakeSprite(48, 48);
    std::shared_ptr<Sprite> mCoin = MakeSprite(28, 28);
    std::shared_ptr<Sprite> mBadge = MakeSprite(36, 36);
    std::vector<Node*> mCards;
    std::vector<Node*> mTiles;
};

void BusyFrame(benchmark::State& state) {
    BusyScene scene;
    scene.Animate();
    MeasureFrames(state, [&] { scene.Step(); });
}
BENCHMARK(BusyFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void OneCardMoves(benchmark::State& state) {
    BusyScene scene;
    scene.MoveOneCard();
    MeasureFrames(state, [&] { scene.Step(); });
}
BENCHMARK(OneCardMoves)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

void StillFrame(benchmark::State& state) {
    BusyScene scene;
    // No tween is started, so only the clock changes between frames. This is the floor to hold the
    // other two against.
    MeasureFrames(state, [&] { scene.Step(); });
}
BENCHMARK(StillFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
