/*
 * Tests an endless horizontal list in two parts: the arithmetic of its ring of positions, and the
 * widget that reuses a few nodes to show its slots. The fixture records which slot a node shows
 * and which slots become the centre, and the tests drag, fling, move or hide the list and check
 * where it rests. Input and movement play out over frames, so the waits are part of the cases.
 */
#include <map>

#include <gmock/gmock.h>

#include "game/forms/rooms/InfinityScroll.h"
#include "tests/support/UiTest.h"

namespace KF::Main {
namespace {

using namespace Engine;
using testing::ElementsAre;

constexpr Vec2 kScrollMiddle(640, 360);

/// Seven slots of 300, on a view of 720.
class InfinityScrollTest : public Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        mScroll = Show(R"(<HitArea name="Row" size="1280 300">
                            <InfinityScroll ViewPort="View" CellTemplate="Card" Data='{"CellSize": 300, "CellCount": 7}'/>
                            <Node name="View" size="720 300"><Node name="Card"/></Node>
                          </HitArea>)")
                      .Require<InfinityScroll>();
        // A reused node overwrites its own entry, so the map tells what the nodes show now. Both
        // handlers are connected before CheckReady, which already reports the first slots and
        // centre 0.
        mScroll->OnSetData.Connect(mScroll, [this](int slot, Node& node) { mSlots[&node] = slot; });
        mScroll->OnCenterChange.Connect(mScroll, [this](int slot, Node&) { mCentered.push_back(slot); });
        mScroll->CheckReady(false);
    }

    std::vector<int> SlotsFromTheLeft() const {
        std::map<float, int> byPlace;
        for (const auto& [node, slot] : mSlots) byPlace[node->GetRect().AnchoredPosition().x] = slot;
        std::vector<int> slots;
        for (const auto& [x, slot] : byPlace) slots.push_back(slot);
        return slots;
    }

    void ExpectAtRestOn(int slot) const {
        EXPECT_EQ(mCentered.back(), slot);
        EXPECT_NEAR(mScroll->Data.CellOffset(slot), 0, 0.01);
    }

    void FlingLeft() {
        Drag(kScrollMiddle, {-300, 0}, 10);
        Release();
    }

    Handle<InfinityScroll> mScroll;
    std::map<Node*, int> mSlots;
    std::vector<int> mCentered;
};

TEST(InfinityScrollDataTest, WrapsBothWaysAndSurvivesAnEmptyRing) {
    InfinityScrollData ring;
    ring.SetPosition(50);
    EXPECT_EQ(ring.CenterCell(), 0);
    EXPECT_EQ(ring.CellOffset(2), 0);

    // Four cells of 300 make a ring of 1200, so -100 wraps to 1100, which is nearest to cell 0
    // again. Offsets take the shorter way round: cell 0 lies at 0 - 1100 + 1200 = 100, and cell 2
    // at 600 - 1100 = -500.
    ring.CellSize = 300;
    ring.CellCount = 4;
    ring.SetPosition(-100);
    EXPECT_EQ(ring.Position(), 1100);
    EXPECT_EQ(ring.CenterCell(), 0);
    EXPECT_EQ(ring.PosCell(-151), 3);
    EXPECT_EQ(ring.CellOffset(0), 100);
    EXPECT_EQ(ring.CellOffset(2), -500);
    // Adding 1200 to so small a number rounds to exactly 1200 in a float, which must still come
    // out as 0 and not as the end of the ring.
    ring.SetPosition(-1e-6f);
    EXPECT_EQ(ring.Position(), 0);
}

TEST_F(InfinityScrollTest, FourNodesTakeTurnsAtShowingEverySlotAndComeRoundAgain) {
    EXPECT_THAT(SlotsFromTheLeft(), ElementsAre(6, 0, 1, 2));
    // Runs through 1 to 6, then 0 and 1, passing the seam of the ring. Unanimated moves take
    // effect at once and need no wait.
    for (int slot = 1; slot <= 8; ++slot) mScroll->MoveAction(slot % 7, false);
    EXPECT_THAT(SlotsFromTheLeft(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(mCentered, ElementsAre(0, 1, 2, 3, 4, 5, 6, 0, 1));
}

TEST_F(InfinityScrollTest, AFlingCarriesOnWhereAHeldDragSettlesOnTheNearestSlot) {
    // The drag itself covers one slot; the remaining speed carries the list on to slot 3.
    FlingLeft();
    Wait(3);
    ExpectAtRestOn(3);

    Drag(kScrollMiddle, {250, 0}, 10);
    // Holding still uses up the speed before the release. Going back 250 from 900 leaves 650, and
    // the nearest slot is 2, at 600.
    Wait(1);
    Release();
    Wait(1);
    ExpectAtRestOn(2);

    // A drag that begins and ends between two frames has no speed at all, and settles too.
    Input::Current().Press(kScrollMiddle);
    for (const float x : {20, 270}) Input::Current().Move(kScrollMiddle + Vec2(x, 0));
    Input::Current().Release();
    Wait(1);
    ExpectAtRestOn(1);
}

TEST_F(InfinityScrollTest, AMoveToASlotIgnoresASecondOneAndEndsAFling) {
    mScroll->MoveAction(1, true);
    Wait(0.2f);
    // Comes while the first move is still under way, so it must have no effect.
    mScroll->MoveAction(5, true);
    Wait(0.2f);
    ExpectAtRestOn(1);

    FlingLeft();
    mScroll->MoveAction(1, true);
    Wait(3);
    ExpectAtRestOn(1);
}

TEST_F(InfinityScrollTest, HiddenInMidFlingItComesBackAtRestOnTheNearerSlot) {
    FlingLeft();
    // An undisturbed fling would end on slot 3. Hiding the list stops it about one slot along, and
    // it settles there.
    mScroll->GetNode().SetActive(false);
    mScroll->GetNode().SetActive(true);
    Wait(1);
    ExpectAtRestOn(1);
}

}  // namespace
}  // namespace KF::Main
