/*
 * Measures a frame of a scrolling list at two lengths, 20 and 10000 entries, with the same
 * movement in both. The position is set by hand before each runtime step, and the item callback
 * counts how often a cell is filled, so the two runs can be compared for work that grows with the
 * list.
 */
#include "engine/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/text/Text.h"
#include "framework/ui/lists/ScrollList.h"
#include "tools/bench/FrameMeter.h"

namespace Bench {

using namespace Engine;

namespace {

// The sizes here fix the constants of the scroll: a cell of 100 and a space of 10 make a line of
// 110, seen through a window of 500. The code looks up List, Content and Label by name.
constexpr std::string_view kListLayout = R"(
  <Node name="Stage" layer="UI">
    <Camera name="Camera" shownLayer="UI" pos="0 0 -10"/>
    <Canvas name="Canvas">
      <CanvasScaler/>
      <RectClip name="List" size="600 500">
        <ScrollView content="Content"/>
        <ScrollList item="Cell" rowSpace="10"/>
        <Node name="Content">
          <Image name="Cell" sprite="Common_9Sprite/plate" size="600 100">
            <Image name="Icon" sprite="Common_Item/icon_jinbi" pos="-240 0" size="56 60"/>
            <Text name="Label" size="300 40"/>
          </Image>
        </Node>
      </RectClip>
    </Canvas>
  </Node>)";

/// Scrolls to and fro over the last twenty entries, a line every five frames, however many there are before them.
void ScrollingList(benchmark::State& state) {
    // Twenty lines take 20 * 110 - 10 = 2190, and less the window of 500 that leaves 1690 to
    // scroll. Five steps of 22 make one line of 110.
    constexpr float kTravel = 1690;
    constexpr float kStep = 22;
    const auto clock = std::make_shared<ManualClock>(std::chrono::system_clock::time_point());
    Runtime runtime({.clock = clock,
                     .packageRoot = std::filesystem::read_symlink("/proc/self/exe").parent_path(),
                     .display = std::make_shared<OffscreenDisplay>(true)});
    Node& view = Layout::Parse(kListLayout)->Instantiate().At("Canvas/List");
    auto& list = view.Require<KF::UI::ScrollList>();
    int64_t bound = 0;
    // Connected before the count is set, so that the first cells filled are counted too.
    list.onItemRender.Connect(&list, [&bound](int index, Node& cell) {
        cell.At<Text>("Label").SetText(fmt::format("Entry {:04}", index));
        ++bound;
    });
    list.SetChildCount(static_cast<int>(state.range(0)));

    float scrolled = 0;
    MeasureFrames(state, [&] {
        // Runs from 0 to 3380 and starts over, and the distance from 1690 turns that into a way
        // down and back up. At 0 the list stands 1690 above its end, at 1690 on its end, and at
        // 3380 it is back where it began.
        scrolled = std::fmod(scrolled + kStep, 2 * kTravel);
        list.SetCutContentPosition({0, list.ContentSize().y - list.ViewPort().y - std::abs(scrolled - kTravel)});
        clock->Advance(ManualClock::kFrame);
        runtime.Step();
    });
    state.counters["cells"] = view.At("Content").ChildCount();
    // Entries bound in all, the first screenful included: a new one every five frames, however long the list.
    state.counters["bound"] = static_cast<double>(bound);
}
BENCHMARK(ScrollingList)->Arg(20)->Arg(10000)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Bench
