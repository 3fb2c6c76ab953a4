/*
 * Eases a scroll view to the nearest page after a drag. Init turns the pages into normalised
 * scroll positions in posList, and has to run first: without it drags are ignored and pageTo
 * refuses every index. OnEndDrag picks the target and restarts the clock, and OnFrame moves the
 * view there until stopMove is set.
 */
#include "framework/ui/pages/PageView.h"

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(PageView);

void PageView::ListFields(Fields& fields) {
    fields("smooting", smooting);
    fields("sensitivity", sensitivity);
    fields("mChildCount", mChildCount);
}

void PageView::Init() {
    rect = GetNode().Require<ScrollView>();
    // The sizes read below are right only once the pending layout is solved.
    LayoutSolver::SolveDirty();
    const Node& content = *Handle<Node>(rect->Content());
    const float pageWidth = GetRect().Size().x;
    const float range = content.GetRect().Size().x - pageWidth;
    posList = {0};
    for (int i = 1; i < content.ChildCount() - 1; ++i) {
        // Four pages of 400 leave a range of 1200, so page 1 lies at 400 / 1200, a third of the
        // way.
        posList.push_back(range > 0 ? pageWidth * static_cast<float>(i) / range : 0);
    }
    posList.push_back(1);
    Log::Info("子预制数量：{}", posList.size());
    mInit = true;
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= GetPageCount()) return Log::Warning("页码不存在");
    // Or a snap that is under way would carry the view back to its own page.
    targethorizontal = posList[index];
    rect->SetHorizontalNormalizedPosition(targethorizontal);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    // The index starts at -1, so even page 0 is reported the first time; a repeated one is not.
    if (std::exchange(currentPageIndex, index) != index) OnPageChanged.Emit(index);
}

void PageView::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!rect) return;
    isDrag = true;
    startDragHorizontal = rect->HorizontalNormalizedPosition();
}

void PageView::OnEndDrag(const PointerEvent& /*event*/) {
    if (!rect) return;
    isDrag = false;
    stopMove = false;
    startTime = 0;

    const float position = rect->HorizontalNormalizedPosition();
    // With a sensitivity of 1, a drag from 0 to 0.1 aims at 0.2, which is nearer to a page at 0.33
    // than to the one at 0.
    const float aim = std::clamp(position + (position - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    const auto nearest = std::ranges::min_element(posList, {}, [aim](float page) { return std::abs(page - aim); });
    const auto index = static_cast<int>(nearest - posList.begin());
    // The target is left as it was, so OnFrame takes the view back to the page before the drag.
    if (index >= mChildCount) {
        return Log::Warning("由于目标页码和子预制数量不匹配，不做操作：{}---子预制数量：{}", index, mChildCount);
    }
    targethorizontal = *nearest;
    SetPageIndex(index);
}

void PageView::OnFrame() {
    if (!mInit || isDrag || stopMove) return;
    startTime += Time::Delta();
    const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
    rect->SetHorizontalNormalizedPosition(glm::mix(rect->HorizontalNormalizedPosition(), targethorizontal, t));
    stopMove = t >= 1;
}

}  // namespace KF
