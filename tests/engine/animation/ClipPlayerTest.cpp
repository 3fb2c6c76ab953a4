/*
 * Plays small text-defined clips on a node tree and checks the pose, the events and the
 * completions they give. The fixture builds a panel with an icon, hands the parsed clips to the
 * player on the root, and collects event and completion names in one list, so that their order can
 * be compared. Time moves only through Wait, which makes the expected poses exact sums. The last
 * test leaves clips aside and follows a single fade.
 */
#include "engine/animation/Tweens.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr std::string_view kTestClips = R"(
# A comment.
clip win 1 when Step 1
  Panel offset  0:0,0  1:100,0:InQuad
  Panel alpha   0.5:0
                1:0.5
  Panel/Icon active 0:off 0.5:on
  Panel/Icon sprite 0:Guide/arrow 0.5:Guide/finger
  Panel/Icon color  0:#000000 1:#FF0000
  event 1 End
  event 0 Begin
clip spin 0.5 loop
  . rotation 0:0 0.5:720
  event 0.25 Half
clip lost 0.1
  Nowhere scale 0:1
)";

class ClipPlayerTest : public Testing::EngineTest {
protected:
    void Populate() override {
        mRoot = Layout::Parse(R"(<Node name="Root"><ClipPlayer/>
            <Node name="Panel" pos="10 20"><Image name="Icon"/></Node></Node>)")
                    ->Instantiate();
        mPlayer = mRoot->Require<ClipPlayer>();
        mPlayer->SetClips(ClipSet::Parse(kTestClips, "test.clips"));
        mPlayer->eventReached.Connect(mOwner, [this](const std::string& name) { mHeard.push_back(name); });
        mPlayer->completed.Connect(mOwner, [this](const std::string& name) { mHeard.push_back(name + " completed"); });
    }

    Vec2 PanelPosition() const { return mRoot->At("Panel").GetRect().AnchoredPosition(); }
    Image& Icon() const { return mRoot->At<Image>("Panel/Icon"); }

    Handle<Node> mRoot;
    Handle<ClipPlayer> mPlayer;
    std::vector<std::string> mHeard;
};

TEST_F(ClipPlayerTest, AParameterPlaysItsClipOnceAndAnotherValuePutsThePoseBack) {
    // No time passes before the next check: the pose at time 0, with the icon off, is applied
    // within this call.
    mPlayer->SetInteger("Step", 1);
    EXPECT_FALSE(Icon().GetNode().IsActiveSelf());
    Wait(0.5);
    // Setting the value it already has must not start the clip again. Offset at half time with
    // InQuad is 100 * 0.5 * 0.5 = 25, on top of the panel's own 10.
    mPlayer->SetInteger("Step", 1);
    EXPECT_NEAR(PanelPosition().x, 35, 0.01f);
    EXPECT_TRUE(Icon().GetNode().IsActiveSelf());
    EXPECT_EQ(Icon().GetSprite(), Sprite::Find("Guide/finger"));
    EXPECT_NEAR(Icon().GetColor().r, 0.5f, 0.001f);

    Wait(1);
    EXPECT_EQ(PanelPosition(), Vec2(110, 20));
    EXPECT_EQ(mRoot->At<CanvasGroup>("Panel").Alpha(), 0.5f);
    // Events come in order of time, not of the text, where End stands before Begin.
    EXPECT_THAT(mHeard, ElementsAre("Begin", "End", "win completed"));

    mPlayer->SetInteger("Step", 0);
    EXPECT_EQ(PanelPosition(), Vec2(10, 20));
    EXPECT_EQ(Icon().GetSprite(), nullptr);
    EXPECT_EQ(Icon().GetColor(), Color::White());
}

TEST_F(ClipPlayerTest, ALoopRepeatsItsEventsAtThePlayersSpeed) {
    mPlayer->SetSpeed(0.5f);
    mPlayer->Play("spin");
    // At half speed 2.1 s are 1.05 s of the clip: two rounds of 0.5 s and 0.05 s of a third, where
    // the angle is 720 * 0.1 = 72. Half was passed at 0.25 and 0.75.
    Wait(2.1);
    EXPECT_NEAR(mRoot->GetTransform().LocalEulerAngles().z, 72, 0.1f);
    EXPECT_THAT(mHeard, ElementsAre("Half", "Half"));
}

TEST_F(ClipPlayerTest, AListenerMayTakeTheClipsAway) {
    mPlayer->eventReached.Connect(mOwner, [this](const std::string& name) {
        // The clips go while the player is still reporting an event of one of them, so no
        // completion may follow.
        if (name == "End") mPlayer->SetClips(nullptr);
    });
    mPlayer->Play("win");
    Wait(2);
    EXPECT_THAT(mHeard, ElementsAre("Begin", "End"));
}

TEST_F(ClipPlayerTest, FaultsAreNamedWithTheirLine) {
    mPlayer->Play("lost");
    ExpectLogged("test.clips:16");
    Wait(0.1);
    EXPECT_THAT(mHeard, ElementsAre("lost completed"));

    for (const std::string line : {"A size 0:1", "A scale 2:1", "A scale 1:1 0:1", "A scale 0:x", "A scale 0:1:Wobbly",
                                   "A sprite 0:Guide/none", "event 1", "0:1", "clip b 1 twice"}) {
        EXPECT_THAT([&] { ClipSet::Parse("clip a 1\n" + line, "bad.clips"); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith("bad.clips:2: ")))
            << line;
    }
}

TEST_F(ClipPlayerTest, AFadeLeavesTheColourToOthersAndEndsWithItsGraphic) {
    Tweens::Fade(Icon(), 0, 1).SetEase(Ease::Linear);
    Wait(0.25);
    // The fade may write the alpha only: its next update must leave this black in place.
    Icon().SetColor(Color::Black());
    Wait(0.25);
    EXPECT_EQ(Icon().GetColor().r, 0);
    EXPECT_NEAR(Icon().Alpha(), 0.5f, 0.001f);
    Icon().Destroy();
    EXPECT_EQ(Tweens::LiveCount(), 0U);
}

}  // namespace
}  // namespace Engine
