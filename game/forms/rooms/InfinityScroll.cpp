/*
 * Moves an endless row by keeping two rings in step: Data holds the slots, RectData the few nodes
 * that show them. Drags, flings and snaps all end in Move, which shifts both rings and lets
 * PlaceNodes work out each node's place and slot and emit the signals. A drag measures Velocity in
 * OnLateFrame, a release starts coasting, and Coast hands over to SnapTo once the speed is low.
 * CheckReady builds the ring first; until then PlaceNodes has no nodes to place.
 */
#include "game/forms/rooms/InfinityScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(InfinityScroll);

void InfinityScroll::ListFields(Fields& fields) {
    fields("CellTemplate", CellTemplate);
    fields("ViewPort", ViewPort);
    fields("Data", Data);
    fields("DecelerationRate", DecelerationRate);
    fields("AutoReady", AutoReady);
    fields("SnapSpeed", SnapSpeed);
    fields("ClickSnapSpeed", ClickSnapSpeed);
}

void InfinityScroll::OnCreate() {
    Screen::Resized().Connect(this, &InfinityScroll::OnScreenResized);
}

void InfinityScroll::OnEnable() {
    if (AutoReady) CheckReady(false);
}

void InfinityScroll::OnDisable() {
    Snap.Complete();
    Draging = false;
    StopCoasting();
    // A drag or fling cut short can leave the row between two cards. With five cards of 300 at
    // position 700, slot 2 is nearest, its offset is -100, and Move(100) brings the position to
    // 600.
    if (Ready) Move(-Data.CellOffset(Data.CenterCell()));
}

void InfinityScroll::CheckReady(bool force) {
    const bool hasView = static_cast<bool>(ViewPort);
    if (!force && hasView == Ready) return;
    Ready = hasView;
    if (!Ready) return;

    const float width = ViewPort->GetRect().Size().x;
    // One node more than fills the view, so that a node changes ends out of sight: width 1000 with
    // cells of 300 gives 4 + 1 = 5.
    const int count = Data.CellSize > 0 ? static_cast<int>(std::ceil(width / Data.CellSize)) + 1 : 1;
    FillRing(count);
    // FillRing and this line forget what was shown, so PlaceNodes emits OnSetData for every node
    // again, and OnCenterChange for the middle one.
    Center = kNoSlot;
    Data.VisibleLength = RectData.VisibleLength = width;
    RectData.CellSize = Data.CellSize;
    RectData.CellCount = count;
    RectData.SetPosition(Data.Position());
    CurrentPos = -Data.Position();
    Draging = false;
    StopCoasting();
    PlaceNodes();
}

void InfinityScroll::OnScreenResized() {
    if (!Ready) return;
    // The tween works with absolute positions, and CheckReady sets CurrentPos anew, so it has to
    // end before that.
    Snap.Complete();
    CheckReady(true);
}

void InfinityScroll::FillRing(int count) {
    childList.clear();
    rectId.assign(count, kNoSlot);
    for (int i = 0; i < count; ++i) {
        Node& node = i < ViewPort->ChildCount() ? ViewPort->Child(i) : CellTemplate->Clone(ViewPort.Get());
        node.SetActive(true);
        node.GetRect().SetWidth(Data.CellSize);
        childList.emplace_back(node);
    }
    // Left over from a wider view.
    for (int i = count; i < ViewPort->ChildCount(); ++i) ViewPort->Child(i).SetActive(false);
}

void InfinityScroll::Move(float offset) {
    CurrentPos += offset;
    Data.SetPosition(-CurrentPos);
    RectData.SetPosition(RectData.Position() - offset);
    PlaceNodes();
}

void InfinityScroll::PlaceNodes() {
    for (int i = 0; i < std::ssize(childList); ++i) {
        Node& node = *childList[i];
        const float x = RectData.CellOffset(i);
        const int slot = Data.PosCell(x + Data.Position());
        // With fewer slots than nodes, several nodes show the same slot.
        if (std::exchange(rectId[i], slot) != slot) OnSetData.Emit(slot, node);
        node.GetRect().SetAnchoredPosition({x, node.GetRect().AnchoredPosition().y});
        if (std::abs(x) < Data.CellSize / 2 && std::exchange(Center, slot) != slot) OnCenterChange.Emit(slot, node);
        OnMove.Emit(x, node);
    }
}

void InfinityScroll::MoveAction(int index, bool hadAction) {
    if (!hadAction) {
        Move(-Data.CellOffset(index));
    } else if (!Snap.IsActive()) {
        SnapTo(index, ClickSnapSpeed);
    }
}

void InfinityScroll::SnapTo(int index, float speed) {
    // What is left of a fling would carry the card past the middle again.
    StopCoasting();
    const auto moveTo = [this](double position) { Move(static_cast<float>(position) - CurrentPos); };
    Snap = Tweens::Value(this, CurrentPos, CurrentPos - Data.CellOffset(index), speed, moveTo).SetSpeedBased();
}

std::optional<float> InfinityScroll::PointerX(const PointerEvent& event) const {
    const std::optional<Vec2> point = Ready ? ScreenSpace::ToLocal(*ViewPort, event.position) : std::nullopt;
    return point ? std::optional(point->x) : std::nullopt;
}

void InfinityScroll::OnBeginDrag(const PointerEvent& event) {
    const std::optional<float> x = PointerX(event);
    if (!x) return;
    Snap.Kill();
    PointerStartPos = *x;
    Draging = true;
    // All three restart together from the wrapped position; a stale LastPos could read as a jump
    // of whole rings in Velocity.
    StartPos = CurrentPos = LastPos = -Data.Position();
}

void InfinityScroll::OnDrag(const PointerEvent& event) {
    const std::optional<float> x = PointerX(event);
    if (!x || !Draging) return;
    const float target = StartPos + *x - PointerStartPos;
    if (target != CurrentPos) Move(target - CurrentPos);
}

void InfinityScroll::OnEndDrag(const PointerEvent& /*event*/) {
    if (!std::exchange(Draging, false)) return;
    mCoasting = true;
    // With SnapSpeed 400, a release at 2000 coasts until it is below 200; one at 0 has the limit
    // 40 and snaps in the next Coast.
    thresholdSnappingSpeed = std::max(SnapSpeed, std::abs(Velocity)) * 0.1f;
}

void InfinityScroll::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!Ready || seconds <= 0) return;
    if (Draging) {
        // Smooths the speed over frames: one of 0.02 s moves it a fifth of the way to the newest
        // measure.
        Velocity = std::lerp(Velocity, (CurrentPos - LastPos) / seconds, std::min(seconds * 10, 1.0f));
    } else if (mCoasting) {
        Coast(seconds);
    }
    LastPos = CurrentPos;
}

void InfinityScroll::Coast(float seconds) {
    Velocity *= std::pow(DecelerationRate, seconds);
    if (std::abs(Velocity) < thresholdSnappingSpeed) {
        SnapTo(Data.CenterCell(), SnapSpeed);
    } else {
        Move(Velocity * seconds);
    }
}

void InfinityScroll::StopCoasting() {
    mCoasting = false;
    Velocity = 0;
}

}  // namespace KF::Main
