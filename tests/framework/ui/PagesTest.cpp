/*
 * Works the page, grid and card views with simulated swipes, taps and waits, and checks what ends
 * up where. The ring tests note the page that each slot was last given, the pager and grid tests
 * list the pages and cells that were reported, and the carousel tests read the cards themselves.
 * Steps build on each other: a swipe starts from the page or card where the one before came to
 * rest. Waits give a movement time to end before positions are read.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/lists/UIHorizontal.h"
#include "framework/ui/lists/UIVertical.h"
#include "framework/ui/pages/KFCardView.h"
#include "framework/ui/pages/KFPageView.h"
#include "framework/ui/pages/PageView.h"
#include "tests/framework/ui/ToolkitGallery.h"

namespace KF::UI {

using namespace Engine;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RingTest : public Testing::ToolkitGallery {
protected:
    /// Notes each slot's page, as an owner would show it.
    KFPageView& Watch(Node& node) {
        auto& ring = node.Require<KFPageView>();
        mPages.clear();
        // The size is read before the entry goes in, so the slots start as pages 0, 1, 2 in their
        // order. This holds until the ring reports a page for a slot.
        for (const Handle<Node>& slot : ring.m_Items) mPages.emplace(slot.Get(), mPages.size());
        ring.onItemRender.Connect(mOwner, [this](int page, Node& slot) { mPages[&slot] = page; });
        return ring;
    }

    /// The page on the slot at that place; -1 when no slot is there.
    int PageAt(float x) const {
        for (const auto& [slot, page] : mPages) {
            // Movement leaves small rounding errors, so places are compared with a tolerance.
            if (std::abs(slot->GetTransform().LocalPosition().x - x) < 0.01f) return page;
        }
        return -1;
    }

    std::map<Node*, int> mPages;
};

TEST_F(RingTest, SwipesSnapToTheNearestPageAndStopAtTheEnds) {
    const KFPageView& ring = Watch(At("Ring"));
    // A swipe of four frames is brisk: its drag begins 30 units from the press, on the first and the last page too.
    const struct {
        // Each row continues from the page of the row before. A slow swipe of 80 falls back and
        // one of 120 turns the page; at page 0 and page 3 a swipe outwards changes nothing.
        int by;
        int frames;
        int page;
    } swipes[] = {{120, 20, 0}, {-80, 20, 0}, {-120, 20, 1}, {-120, 20, 2}, {-120, 20, 3}, {-120, 20, 3}, {120, 20, 2},
                  {120, 4, 1},  {120, 4, 0},  {-120, 4, 1},  {-120, 4, 2},  {-120, 4, 3},  {120, 4, 2}};
    for (const auto& [by, frames, page] : swipes) {
        Swipe("Ring", Vec2(by, 0), frames);
        EXPECT_EQ(ring.PageIndex(), page) << by << " in " << frames;
        EXPECT_EQ(PageAt(0), page) << by << " in " << frames;
        EXPECT_FALSE(ring.AutoMoving);
    }
}

TEST_F(RingTest, ScriptedSwipesGoRoundAndEverySlotIsGivenItsOwnPage) {
    KFPageView& ring = Watch(Show(R"(
        <KFPageView name="Wide" m_Items="A, B, C" TotalPageNum="5" size="800 100">
          <Repeat slot="A B C"><Node name="${slot}" size="800 100"/></Repeat>
        </KFPageView>)"));
    // Going down from page 0 of 5 leads round to page 4, with page 0 now one width to its right.
    ring.OnDownPage();
    Wait(0.5);
    EXPECT_EQ(PageAt(0), 4);
    EXPECT_EQ(PageAt(800), 0);

    ring.OnUpPage();
    Step();
    // The second call comes while the first is still moving, and both must count: from 4 over 0 to
    // 1.
    ring.OnUpPage();
    Wait(0.5);
    EXPECT_EQ(PageAt(0), 1);
    // Page 1's slot goes from 0 to -2500 and comes round by three widths of 800 to -100. That is
    // three pages on, so it gets page 4; its neighbours get 5 and 6, which wrap to 0 and 1.
    ring.MoveItem({-2500, 0});
    EXPECT_THAT((std::array{PageAt(-100), PageAt(700), PageAt(1500)}), ElementsAre(4, 0, 1));
    // The shorter way round from 3 to 0 in a ring of 4 is one step, given as -1. With two steps
    // either way the negative one is taken.
    EXPECT_EQ(KFPageView::LoopDiff(0, 3, 4), -1);
    EXPECT_EQ(KFPageView::LoopDiff(0, 2, 4), -2);
}

TEST_F(RingTest, AViewWithoutWidthOrEnoughSlotsDoesNotHang) {
    // In turn a width of zero, no slots at all, and a single slot. Moving by whole widths or
    // wrapping round the slots could loop for ever on these.
    for (const char* fields : {R"(m_Items="A, B" size="0 100")", R"(size="100 100")", R"(m_Items="A" size="30 100")"}) {
        KFPageView& ring = Watch(Show(fmt::format(
            R"(<KFPageView name="Odd" TotalPageNum="3" {}><Node name="A"/><Node name="B"/></KFPageView>)", fields)));
        ring.OnUpPage();
        Wait(0.5);
        EXPECT_FALSE(ring.AutoMoving) << fields;
        EXPECT_TRUE(ring.m_Items.empty() || PageAt(0) >= 0) << fields;
    }
}

using PagesTest = Testing::ToolkitGallery;

TEST_F(PagesTest, ThePagerRestsOnWholePagesThatItAccepts) {
    auto& pager = At<PageView>("Pager");
    const auto position = [&] { return At<ScrollView>("Pager").HorizontalNormalizedPosition(); };
    std::vector<int> changes;
    // Connected before Init, so that the first page, 0, is reported too.
    pager.OnPageChanged.Connect(mOwner, [&](int page) { changes.push_back(page); });
    pager.Init();
    EXPECT_EQ(pager.GetPageCount(), 5);

    // Five pages put whole pages 0.25 apart. A swipe of 90 falls back, 110 goes one page on, and
    // 390 goes two, from 0.25 to 0.75.
    for (const auto& [by, rest] : {std::pair(-90, 0.0f), {-110, 0.25f}, {-390, 0.75f}}) {
        Swipe("Pager", Vec2(by, 0));
        EXPECT_NEAR(position(), rest, 1e-4) << by;
    }
    // This swipe aims at page 4, which the pager turns down with a log line, and it returns to
    // 0.75.
    Swipe("Pager", {-150, 0});
    ExpectLogged("不做操作：4---子预制数量：4");
    EXPECT_NEAR(position(), 0.75f, 1e-4);

    pager.pageTo(2);
    pager.pageTo(5);
    ExpectLogged("页码不存在");
    EXPECT_NEAR(position(), 0.5f, 1e-4);
    // Page 0 comes from Init, 1 and 3 from the swipes and 2 from pageTo. Refused pages and the
    // swipe that fell back report nothing.
    EXPECT_THAT(changes, ElementsAre(0, 1, 3, 2));
}

TEST_F(PagesTest, GridsBindOnlyWhatEntered) {
    for (const bool down : {true, false}) {
        const std::string name = down ? "Rows" : "Columns";
        SCOPED_TRACE(name);
        const Vec2 forwards = down ? Vec2(0, 1) : Vec2(-1, 0);
        const Node& content = At(name + "/Viewport/Content");
        auto& grid = At<GridList>(name);
        std::vector<int> bound;
        const auto fill = [&](Node&, int index) { bound.push_back(index); };
        // The two grids are the same but for their direction: lines of two cells, five lines long.
        // Cells of 36 with a gap of 4 lie 40 apart.
        grid.Init(36, 36, down ? 2 : 5, down ? 5 : 2);
        grid.SetOffset(4, 4);
        grid.InitList(41, fill);
        // 14 cells are seven lines of two, two lines more than the five asked for.
        EXPECT_EQ(std::exchange(bound, {}).size(), 14U);
        // 41 entries need 21 lines, and the last has no gap after it: 21 * 40 - 4 = 836. The bool
        // picks the axis, 1 for y and 0 for x.
        EXPECT_EQ(content.GetRect().Size()[down], 21 * 40 - 4);

        Swipe(name, forwards * 30.0f);
        EXPECT_THAT(bound, IsEmpty());
        Swipe(name, forwards * 70.0f);
        EXPECT_THAT(std::exchange(bound, {}), ElementsAre(14, 15, 16, 17));
        EXPECT_EQ(content.At("17").GetTransform().LocalPosition(), down ? Vec3(40, -320, 0) : Vec3(320, -40, 0));

        Swipe(name, forwards * 700.0f);
        EXPECT_EQ(bound.back(), 40);
        // Cells that leave are bound again for those that enter, so their number stays at 14 up to
        // the end of the list.
        EXPECT_EQ(content.ChildCount(), 14);

        bound.clear();
        grid.Refresh(3, fill);
        EXPECT_THAT(bound, ElementsAre(0, 1, 2));
        // Cells beyond the new count are kept but hidden.
        EXPECT_FALSE(content.Child(3).IsActiveSelf());
        grid.Refresh(-1, fill);
        ExpectLogged("列表有问题！");
        grid.Init(36, 36, 0, 0);
        ExpectLogged("横纵不能为0！");
    }
}

class CarouselTest : public Testing::ToolkitGallery {
protected:
    KFCardView& View() const { return At<KFCardView>("Carousel"); }
    Node& Card(int index) const { return *View().GetCardByName(fmt::format("Test-{}", index)); }
    // Takes the last character of the name, so the cards of a test need different endings.
    char Top() const { return View().GetTop()->Name().back(); }
};

TEST_F(CarouselTest, DragsAndTapsBringCardsUp) {
    View().Spawn("Test-3");
    View().AutoRefresh();
    Swipe("Carousel", {-130, 0});
    EXPECT_EQ(Top(), '1');
    // The top card is the last child and so is drawn over the others.
    EXPECT_EQ(Card(1).SiblingIndex(), At("Carousel").ChildCount() - 1);
    EXPECT_EQ(Card(3).GetRect().AnchoredPosition(), Vec2(200, 0));
    EXPECT_FLOAT_EQ(Card(3).GetTransform().LocalScale().x, 0.6f);
    // Card 3 lies two places from the top card, at 200 and with alpha 0.5. Cards 0 and 2 are one
    // place away and have 0.7.
    for (const auto& [index, alpha] : {std::pair(0, 0.7f), {1, 1.0f}, {2, 0.7f}, {3, 0.5f}}) {
        EXPECT_EQ(Card(index).Require<CanvasGroup>().Alpha(), alpha);
    }

    // A side card's button does not answer: the tap brings the card up, and only the next one presses it.
    std::vector<int> tops;
    int clicks = 0;
    View().onTopChanged.Connect(mOwner, [&](Node&, int index) { tops.push_back(index); });
    Card(2).At<Button>("Choose").Clicked().Connect(mOwner, [&] { ++clicks; });
    for (const int expected : {0, 1}) {
        Tap(Card(2).At("Choose"));
        Wait(0.3);
        EXPECT_EQ(clicks, expected);
    }
    // Two taps but one report: the second finds the card already on top.
    EXPECT_THAT(tops, ElementsAre(2));
    Swipe("Carousel", {-300, 0});
    EXPECT_EQ(Top(), '3');
}

TEST_F(CarouselTest, AdvancesToAndFroWhateverTheCardsAreCalled) {
    const auto walk = [&] {
        std::string tops;
        for (int step = 0; step < 5; ++step) {
            // Each wait takes in one automatic change, and the longer first one keeps the readings
            // clear of the moment of changing.
            Wait(step == 0 ? 5.5 : 5.05);
            tops += Top();
        }
        return tops;
    };
    View().AutoRefresh();
    // Three cards starting at 0 turn back at each end: 1, 2, 1, 0, 1. The four below start at 1
    // and give 2, 3, 4, 3, 2.
    EXPECT_EQ(walk(), "12101");

    View().ClearToCache();
    for (const char* name : {"1", "2", "3", "4"}) View().Spawn(name);
    // Clearing and spawning again must not pile up children: two in all remain beside the four
    // cards and their four dots.
    EXPECT_EQ(At("Carousel").ChildCount() + At("Dots").ChildCount(), 10);
    View().BringUp("1");
    View().ResetAutoChangeTime();
    EXPECT_EQ(walk(), "23432");
}

TEST_F(CarouselTest, TheTopCardGoesOutAndComesBack) {
    View().BringUp("Test-1");
    View().Move({1, 2}, 2, 0.2f);
    Wait(0.3);
    // While the card is out, a swipe on it must not move it.
    Swipe("Carousel/Test-1", {-200, 0});
    EXPECT_LT(glm::distance(Card(1).GetTransform().Position(), Vec3(1, 2, 0)), 1e-4);
    EXPECT_FALSE(Card(0).IsActiveSelf() || At("Dots").IsActiveSelf());

    View().MoveBack(0.2f);
    Wait(0.3);
    EXPECT_EQ(Card(1).GetRect().AnchoredPosition(), Vec2(0));
    EXPECT_TRUE(Card(0).IsActiveSelf() && At("Dots").IsActiveSelf());
    // Coming back shows the cards again, but the template must stay hidden.
    EXPECT_FALSE(At("Carousel/Card").IsActiveSelf());
    View().Remove("Test-1");
    EXPECT_EQ(Top(), '2');
}

TEST_F(CarouselTest, ADragThatTheTopCardsMoveCutsShortStillEnds) {
    View().AutoRefresh();
    // The pointer stays down until Release, so the card is moved out in the middle of a drag. If
    // that drag never ended, the tap below would not bring up card 2.
    Drag(MiddleOf(At("Carousel")), {-60, 0}, 10);
    View().Move({1, 2}, 2, 0.1f);
    Release();
    View().MoveBack(0.1f);
    Wait(0.3);
    Tap(Card(2).At("Choose"));
    Wait(0.3);
    EXPECT_EQ(Top(), '2');
}

TEST_F(CarouselTest, ALoopPutsFarCardsOnTheLeft) {
    auto& loop = Show(R"(<KFCardView name="Loop" template="Card" IfLoop="true"><Node name="Card"/></KFCardView>)")
                     .Require<KFCardView>();
    loop.AutoRefresh();
    // Card 1 is one place to the right of the top card or two to the left; the loop puts it on the
    // left, at -200.
    EXPECT_EQ(loop.GetCardByName("Test-1")->GetRect().AnchoredPosition().x, -200);
    EXPECT_EQ(loop.GetCardByName("Test-2")->GetRect().AnchoredPosition().x, -100);
    EXPECT_EQ(loop.GetTop()->Name(), "Test-0");
    // A ring of three leaves the card at the centre there even while it is pulled a little way.
    PointerEvent pull;
    pull.delta = {-30, 0};
    loop.OnDrag(pull);
    EXPECT_FLOAT_EQ(loop.GetCardByName("Test-0")->GetRect().AnchoredPosition().x, -30);
}

}  // namespace

}  // namespace KF::UI
