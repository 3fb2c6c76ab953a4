/*
 * Turns a value from 0 to 1 into the handle's anchors on its track, and a pointer's place on the
 * track back into a value. A press records where the handle was gripped and a drag subtracts that
 * grip, so OnDrag counts on OnPointerDown having run first. Changes made through Set or
 * SetHandleSize move the handle through ShowValue, but a new size emits nothing.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

namespace Engine {

ENGINE_COMPONENT(Scrollbar);

void Scrollbar::SetHandleSize(float size) {
    mHandleSize = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
    // In this argument order a NaN ends as 0: both comparisons fail, so min passes it on and max
    // keeps its first argument.
    value = std::max(0.0f, std::min(value, 1.0f));
    if (std::exchange(mValue, value) == value) return;
    ShowValue();
    if (notify) mValueChanged.Emit(value);
}

void Scrollbar::ShowValue() {
    if (mHandle) PlaceOnTrack(*mHandle, AxisOf(mDirection), HandleStart(), HandleStart() + mHandleSize);
}

float Scrollbar::HandleStart() const {
    // The handle travels over what its size leaves free: with size 0.2, value 0.5 starts at 0.4.
    // In a reversed direction value 0 starts at 0.8.
    return AlongAxis(mDirection, mValue) * (1 - mHandleSize);
}

void Scrollbar::ListFields(Fields& fields) {
    Selectable::ListFields(fields);
    fields("value", mValue);
    fields("handleSize", mHandleSize);
    fields("direction", mDirection);
    fields("handle", mHandle);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!mHandle) return;
    mGrip = TrackFractionAt(*mHandle, AxisOf(mDirection), event.position).value_or(0) - HandleStart();
    if (mGrip >= 0 && mGrip <= mHandleSize) return;
    // A press beside the handle grips it by its middle, and the drag below then centres it under
    // the pointer.
    mGrip = mHandleSize / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (!mHandle || !IsUsable() || mHandleSize >= 1) return;
    if (const std::optional<float> place = TrackFractionAt(*mHandle, AxisOf(mDirection), event.position))
        SetValue(AlongAxis(mDirection, (*place - mGrip) / (1 - mHandleSize)));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

Node* Scrollbar::FaceNode() const {
    return mHandle.Get();
}

}  // namespace Engine
