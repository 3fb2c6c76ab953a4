/*
 * Checks how a ScrollList binds, places and reuses its children, by comparing indexes, positions
 * and callback order with exact values. ShowList builds a view from markup, records in mBound what
 * onItemRender reports, and sets the count last, since that binds the first entries. TakeBound
 * empties that record as it returns it, and PlaceOf and Shown read mContent, so a test calls
 * ShowList before the three of them.
 */
#include <fmt/format.h>

#include "framework/ui/lists/ScrollList.h"
#include "framework/ui/lists/UICell.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace KF::UI {
namespace {

class ScrollListTest : public Testing::UiTest {
protected:
    /// A view of 500x500 with items of 100x100.
    ScrollList& ShowList(std::string_view fields, int count, std::string_view axes = "") {
        // The axes go to the ScrollView and the fields to the ScrollList, the reverse of the
        // parameter order. Inertia is off so that the content rests where a drag leaves it.
        Node& view = Show(fmt::format(R"(
            <Image name="View" size="500 500">
              <ScrollView content="Content" inertia="false" {}/><ScrollList item="Item" {}/>
              <Node name="Content"><Image name="Item" size="100 100"><UICell/></Image></Node>
            </Image>)",
                                      axes, fields));
        mContent = view.At("Content");
        ScrollList& list = view.Require<ScrollList>();
        list.onItemRender.Connect(&list, [this](int index, Node& child) {
            EXPECT_EQ(child.Name(), std::to_string(index));
            mBound.push_back(index);
        });
        list.SetChildCount(count);
        return list;
    }

    std::vector<int> TakeBound() { return std::exchange(mBound, {}); }
    Vec2 PlaceOf(int index) const { return mContent->At(std::to_string(index)).GetRect().AnchoredPosition(); }

    // Follows the order of the children, which need not be that of their indexes. An active child
    // whose name is no number makes std::stoi throw.
    std::vector<int> Shown() const {
        std::vector<int> entries;
        for (const Node* child : mContent->Children()) {
            if (child->IsActiveSelf()) entries.push_back(std::stoi(child->Name()));
        }
        return entries;
    }

    Handle<Node> mContent;
    std::vector<int> mBound;
};

TEST_F(ScrollListTest, ADragBindsOnlyTheEntriesThatEntered) {
    ScrollList& list = ShowList(R"(rowSpace="10" mIsSort="true")", 10000);
    EXPECT_THAT(TakeBound(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(list.ContentSize(), Vec2(500, 1099990));

    Drag({640, 200}, {0, 90});
    EXPECT_THAT(TakeBound(), IsEmpty());
    // Rows repeat every 110. The pointer is now 230 above where it went down, and 230 / 110 makes
    // row 2 the first of six; rows 2 to 5 are bound already, so just 6 and 7 are asked for. At 90
    // row 0 was still the first.
    Move({640, 430});
    EXPECT_THAT(TakeBound(), ElementsAre(6, 7));
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_EQ(PlaceOf(7), Vec2(0, -770));

    Move({640, 320});
    EXPECT_THAT(TakeBound(), ElementsAre(1));
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(mContent->ChildCount(), 6);
}

TEST_F(ScrollListTest, FollowsItsCount) {
    ScrollList& list = ShowList("", 0);
    std::vector<std::string> calls;
    list.onFirstInitScrollList.Connect(&list, [&] { calls.emplace_back("first"); });
    list.onCellForRowAtIndexPath.Connect(&list, [&](int index, Node& child, UICell* cell) {
        EXPECT_EQ(cell, child.GetComponent<UICell>());
        calls.push_back(std::to_string(index));
    });
    // A jump in an empty list calls nothing back. Two entries then bind before the first-init
    // signal, an insertion at 0 binds 0 to 2 anew, and index 3 is past the end of three entries,
    // so its removal changes nothing.
    list.JumpToViewItem(0, false);
    list.SetChildCount(2);
    list.AddChild(0);
    list.RemoveChild(3);
    EXPECT_THAT(calls, ElementsAre("0", "1", "first", "0", "1", "2"));

    list.SetChildCount(100);
    list.BackBottom();
    // Eight rows are 800 high, so a view of 500 can stand at most 300 down and the old bottom
    // position has to be pulled back.
    list.SetChildCount(8);
    EXPECT_EQ(list.GetCutContentPosition(), Vec2(0, 300));
    EXPECT_THAT(Shown(), ::testing::UnorderedElementsAre(3, 4, 5, 6, 7));
}

TEST_F(ScrollListTest, FitsItsLinesToTheView) {
    // In the first case three items of 100 in 500 - 40 leave 160 for two gaps, so the third stands
    // at 20 + 2 * 180 = 380. With mFitsView, five rows and four gaps of 10 give (500 - 40) / 5 =
    // 92; a peek of 40 leaves 460 for four rows and four gaps, hence 105.
    const struct {
        const char* fields;
        Vec2 itemSize;
        Vec2 placeOfThird;
    } cases[] = {
        {R"(maxPerLine="3" marginLeft="20" marginRight="20" marginTop="5")", {100, 100}, {380, -5}},
        {R"(maxPerLine="10")", {50, 50}, {100, 0}},
        {R"(maxPerLine="2" mIsAutoLayout="false" horizontalAlign="Middle" rowSpace="4")", {100, 100}, {150, -104}},
        {R"(horizontalAlign="Right" marginRight="450")", {50, 100}, {0, -200}},
        {R"(arrangement="Horizontal" maxPerLine="3")", {100, 100}, {0, -400}},
        {R"(arrangement="Horizontal" verticalAlign="Bottom" columuSpace="10")", {100, 100}, {220, -400}},
        {R"(arrangement="Horizontal" verticalAlign="Middle" mHorizontalCenter="true" childCount="3")",
         {100, 100},
         {300, -200}},
        // Lines that fit the view end it on a whole one, or on the peek of the next.
        {R"(mFitsView="true" rowSpace="10")", {100, 92}, {0, -204}},
        {R"(mFitsView="true" rowSpace="10" mPeek="40")", {100, 105}, {0, -230}},
        {R"(arrangement="Horizontal" mFitsView="true" marginLeft="20" marginRight="20")", {92, 100}, {204, 0}},
    };
    for (const auto& [fields, itemSize, placeOfThird] : cases) {
        EXPECT_EQ(ShowList(fields, 3).ItemSize(), itemSize) << fields;
        EXPECT_EQ(PlaceOf(2), placeOfThird) << fields;
    }
}

TEST_F(ScrollListTest, JumpsStayWithinTheContent) {
    ScrollList& list = ShowList(R"(arrangement="Horizontal")", 50, R"(horizontal="true" vertical="false")");
    // Align 0 puts the entry at the view's start and 1 at its end, so 20 gives 2000 or 2000 - 400
    // = 1600. Results are held between 0 and 5000 - 500 = 4500, which is where 1 and 49 end up.
    for (const auto& [index, align, x] :
         {std::tuple(20, 0.0f, -2000), {20, 1.0f, -1600}, {1, 1.0f, 0}, {49, 0.0f, -4500}}) {
        list.JumpToViewItem(index, align);
        EXPECT_EQ(list.GetCutContentPosition(), Vec2(x, 0));
        EXPECT_THAT(Shown(), ::testing::Contains(index));
    }
    list.JumpToViewItem(25, false);
    Step();
    EXPECT_EQ(list.GetCutContentPosition(), Vec2(-2250, 0));
    EXPECT_THAT(Shown(), ::testing::Contains(22));

    // Content shorter than the view stays at its start.
    ScrollList& shortList = ShowList("", 3);
    shortList.JumpToViewItem(2, 1.0f);
    EXPECT_EQ(shortList.GetCutContentPosition(), Vec2(0, 0));
}

TEST_F(ScrollListTest, ACallbackMayChangeTheCountOrDestroyTheList) {
    ScrollList& list = ShowList("", 0);
    // Runs after the fixture's own handler, so 3 is recorded before the count drops. The nested
    // call binds 0 and 1, and the pass it interrupted must not go on to 4.
    list.onItemRender.Connect(&list, [&](int index, Node&) {
        if (index == 3) list.SetChildCount(2);
    });
    list.SetChildCount(20);
    EXPECT_THAT(TakeBound(), ElementsAre(0, 1, 2, 3, 0, 1));
    EXPECT_THAT(Shown(), ElementsAre(0, 1));

    list.onItemRender.Connect(&list, [&](int, Node&) { list.GetNode().Destroy(); });
    list.SetMaxPerLine(2);
    EXPECT_THAT(TakeBound(), ElementsAre(0));
}

}  // namespace
}  // namespace KF::UI
