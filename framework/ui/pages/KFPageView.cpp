/*
 * Moves a ring of slots sideways and tells the owner, through onItemRender, which page a slot has
 * to show. Drags, swipes and the eased move all go through MoveItem, which shifts each slot, lets
 * Wrap bring round those that have left the view and lets CheckCenter note the page that is now
 * current. LeftPageId and LeftPageIndex tie the ring to the pages, so they must turn together.
 * Nothing moves before OnStart has measured the width. AutoMoving is shared by the routine and the
 * pointer handlers, which clear it to stop the move.
 */
#include "framework/ui/pages/KFPageView.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/input/PointerRelay.h"
#include "framework/ui/hits/GraphicRect.h"

namespace KF::UI {

using namespace Engine;

namespace {

constexpr float kSecondsPerPage = 0.3f;
// These add up to 692.7. From rest on a width of 1000, the next page ends 307.3 from the centre,
// within half a width, and so becomes the current one.
constexpr std::array kSwipeSteps{13.0f, 49.8f, 93.1f, 67.1f, 93.1f, 86.6f, 101.7f, 108.2f, 49.8f, 30.3f};

void SetSlotX(Node& slot, float x) {
    const Vec3 position = slot.GetTransform().LocalPosition();
    slot.GetTransform().SetLocalPosition({x, position.y, position.z});
}

float SlotX(const Node& slot) {
    return slot.GetTransform().LocalPosition().x;
}

}  // namespace

ENGINE_COMPONENT(KFPageView);

void KFPageView::ListFields(Fields& fields) {
    fields("m_Items", m_Items);
    fields("TotalPageNum", TotalPageNum);
    fields("m_PivotX", m_PivotX);
    fields("m_DisableDrag", m_DisableDrag);
}

int KFPageView::LoopIndex(int idx, int total) {
    if (total == 0) return idx;
    // The remainder takes the sign of idx: -1 of 5 gives -1, and adding the total makes it 4.
    const int rest = idx % total;
    return rest < 0 ? rest + total : rest;
}

int KFPageView::LoopDiff(int center, int target, int total) {
    const int direct = target - center;
    const int around = direct >= 0 ? direct - total : direct + total;
    // From 0 to 4 of 5, direct is 4 and around is -1, so -1 is returned. When both ways are
    // equally long, the way round wins: 0 to 2 of 4 gives -2.
    return std::abs(direct) < std::abs(around) ? direct : around;
}

void KFPageView::OnStart() {
    GetNode().GetOrAddComponent<GraphicRect>();
    if (m_DisableDrag) ListenToPointer();
    mRectWidth = GetRect().Size().x;
    onInitViewPage.Emit();
    for (int i = 0; i < SlotCount(); ++i) SetSlotX(Slot(i), mRectWidth * static_cast<float>(i));
}

void KFPageView::ListenToPointer() {
    auto& relay = GetNode().GetOrAddComponent<PointerRelay>();
    relay.Pressed().Connect(this, &KFPageView::OnPointerDown);
    relay.Released().Connect(this, &KFPageView::OnPointerUp);
    relay.Dragged().Connect(this, &KFPageView::OnDrag);
    relay.DragBegan().Connect(this, &KFPageView::OnBeginDrag);
    relay.DragEnded().Connect(this, &KFPageView::OnEndDrag);
}

void KFPageView::OnDisable() {
    StopAllRoutines();
    // The routine that eased the page is gone by now, so the rest of its way is taken at once;
    // otherwise the page would stay between two places.
    if (std::exchange(AutoMoving, false) && CanMove()) MoveItem({-CenterOffset(), 0});
}

void KFPageView::MoveItem(Vec2 offset) {
    // From the end that leaves, so that a slot which comes round takes its step at the other end.
    const int step = offset.x >= 0 ? -1 : 1;
    int position = step < 0 ? SlotCount() - 1 : 0;
    // Asked again on each pass, since the listeners called by Wrap and CheckCenter may change the
    // view or its slots.
    while (CanMove() && position >= 0 && position < SlotCount()) {
        Node& slot = Slot(LeftPageId + position);
        SetSlotX(slot, SlotX(slot) + offset.x);
        // The position stays: Wrap has turned LeftPageId, so the same position now names the next
        // slot to move.
        if (Wrap(slot, offset.x)) continue;
        CheckCenter(position);
        position += step;
    }
}

bool KFPageView::Wrap(Node& slot, float dx) {
    const float edge = mRectWidth * m_PivotX;
    const bool rightwards = dx >= 0;
    // With a width of 400 and a pivot of 0.5, a slot going right has left once its left edge is
    // past 200, and one going left once its right edge is below -200.
    if (rightwards ? slot.GetRect().OffsetMin().x <= edge : slot.GetRect().OffsetMax().x >= -edge) return false;

    const Node& neighbour = Slot(rightwards ? LeftPageId : LeftPageId - 1);
    Vec3 place = neighbour.GetTransform().LocalPosition();
    // A lone slot is its own neighbour, and has taken its step already.
    if (&neighbour == &slot) place.x -= dx;
    place.x += rightwards ? -mRectWidth : mRectWidth;
    slot.GetTransform().SetLocalPosition(place);

    const int turn = rightwards ? -1 : 1;
    LeftPageId = LoopPageId(LeftPageId + turn);
    LeftPageIndex = LoopPageIndex(LeftPageIndex + turn);
    // Sent when place and counters are already new. With three slots and page 0 on the left, a
    // move to the left makes LeftPageIndex 1, and the slot that came round shows page 1 + 2 = 3.
    onItemRender.Emit(rightwards ? LeftPageIndex : LoopPageIndex(LeftPageIndex + SlotCount() - 1), slot);
    return true;
}

void KFPageView::CheckCenter(int position) {
    const int page = LoopPageIndex(LeftPageIndex + position);
    const int id = LoopPageId(LeftPageId + position);
    if (page == mCachePageIndex || std::abs(SlotX(Slot(id))) >= mRectWidth * m_PivotX) return;
    mCachePageIndex = page;
    CenterPageId = id;
    onItemRender.Emit(page, Slot(id));
}

void KFPageView::Swipe(float direction) {
    // MoveItem looks for the centre page only where a step ends, so one long step could pass over
    // a page unnoticed.
    for (const float step : kSwipeSteps) MoveItem({step * direction, 0});
    // A move that was under way knows nothing of the new distance.
    AutoMoving = false;
    StartToCenter();
}

float KFPageView::CenterOffset() const {
    return SlotX(Slot(CenterPageId));
}

void KFPageView::StartToCenter(float /*speed*/) {
    if (AutoMoving || !CanMove()) return;
    StopAllRoutines();
    StartRoutine(AutoMove());
}

Routine KFPageView::AutoMove() {
    AutoMoving = true;
    const int targetPage = LoopPageIndex(mCachePageIndex);
    const float distance = -CenterOffset();
    // A page half a width off takes 0.15 seconds. One already in place takes 0, and the loop is
    // then not entered, which keeps the division by seconds from meeting a zero.
    const float seconds = std::abs(distance) / mRectWidth * kSecondsPerPage;
    const double endTime = Time::Now() + seconds;
    float travelled = 0;
    while (AutoMoving && Time::Now() + kTimeSlack < endTime) {
        const float left = static_cast<float>(endTime - Time::Now()) / seconds;
        // Fast at first, then slower: with half the time left, 1 - 0.25 = 0.75 of the way is done.
        const float reached = distance * std::clamp(1 - left * left, 0.0f, 1.0f);
        if (reached != travelled) MoveItem({reached - travelled, 0});
        travelled = reached;
        co_await NextFrame();
    }
    // Takes up what the last frame left over, but only if the same page is still current; else the
    // jump would be to another page.
    if (AutoMoving && mCachePageIndex == targetPage) MoveItem({-CenterOffset(), 0});
    AutoMoving = false;
}

void KFPageView::OnPointerDown(const PointerEvent& /*event*/) {
    if (TotalPageNum >= 2) AutoMoving = false;
}

void KFPageView::OnPointerUp(const PointerEvent& /*event*/) {
    if (TotalPageNum >= 2) StartToCenter();
}

void KFPageView::OnBeginDrag(const PointerEvent& event) {
    if (TotalPageNum < 2) return;
    AutoMoving = false;
    // From the press: a drag begins only once the pointer has moved, a brisk one by a long way, and measured from
    // there its first step would look like a pull past the end and be lost.
    mStartPos = event.pressPosition;
}

void KFPageView::OnDrag(const PointerEvent& event) {
    const float pulled = event.position.x - mStartPos.x;
    const bool pastAnEnd =
        (mCachePageIndex == 0 && pulled >= 0) || (mCachePageIndex == TotalPageNum - 1 && pulled <= 0);
    if (TotalPageNum < 2 || pastAnEnd) return;
    MoveItem(event.delta);
    AutoMoving = false;
}

void KFPageView::OnEndDrag(const PointerEvent& event) {
    // A release and the end of a drag may both come here; StartToCenter ignores the second while
    // AutoMoving is set.
    OnPointerUp(event);
    mStartPos = {};
}

}  // namespace KF::UI
