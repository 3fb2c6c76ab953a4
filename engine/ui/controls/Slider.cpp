/*
 * Keeps a value between two limits and shows it by a fill and a handle on their tracks. Setters,
 * presses and drags all end in Set, which limits the value, moves the parts and then emits. A
 * press decides the grip that later drags subtract. OnEnable sends the stored value through Set
 * once more, which brings it within the limits and places the parts.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

ENGINE_COMPONENT(Slider);

float Slider::NormalizedValue() const {
    // An empty or inverted range gives 0, which also avoids dividing by zero.
    return mMax > mMin ? std::clamp((mValue - mMin) / (mMax - mMin), 0.0f, 1.0f) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(std::lerp(mMin, mMax, fraction));
}

void Slider::Set(float value, bool notify) {
    // Rounding comes before limiting, so a limit that is not whole still holds: with a maximum of
    // 2.5, the value 2.5 rounds to 3 and ends as 2.5. If the limits are inverted the minimum wins,
    // where std::clamp would be undefined.
    value = std::max(mMin, std::min(mWholeNumbers ? std::round(value) : value, mMax));
    const bool changed = std::exchange(mValue, value) != value;
    // Runs even when the value is unchanged, because OnEnable sets the value it already has just
    // to place the parts.
    ShowValue();
    if (changed && notify) mValueChanged.Emit(value);
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (mFill) ShowFill(fraction);
    const float place = AlongAxis(mDirection, fraction);
    if (mHandle) PlaceOnTrack(*mHandle, AxisOf(mDirection), place, place);
}

void Slider::ShowFill(float fraction) {
    const int axis = AxisOf(mDirection);
    auto* image = mFill->GetComponent<Image>();
    if (image && image->Type() == ImageType::Filled) {
        // A filled image cuts its own mesh, so its node keeps its full size.
        image->SetFillAmount(fraction);
        return;
    }
    // A sliced fill that is shorter than its two ends would be squashed.
    const float track = mFill->Parent() ? mFill->Parent()->GetRect().Size()[axis] : 0;
    // The lower bound is the true fraction: borders of 20 on a track of 200 show 0.04 as 0.1,
    // while 0.5 stays 0.5. A fraction of 0 is left out so that an empty slider shows no fill.
    if (image && fraction > 0 && track > 0) fraction = std::clamp(image->BorderSize()[axis] / track, fraction, 1.0f);
    PlaceOnTrack(*mFill, axis, AlongAxis(mDirection, 0), AlongAxis(mDirection, fraction));
}

void Slider::ListFields(Fields& fields) {
    Selectable::ListFields(fields);
    fields("value", mValue);
    fields("min", mMin);
    fields("max", mMax);
    fields("wholeNumbers", mWholeNumbers);
    fields("direction", mDirection);
    fields("fill", mFill);
    fields("handle", mHandle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (!AnswersPresses()) return;
    Selectable::OnPointerDown(event);
    const std::optional<float> place = TrackFractionAt(*mHandle, AxisOf(mDirection), event.position);
    const bool onHandle = place && ScreenSpace::Contains(*mHandle, event.position);
    // Gripped off its centre, the handle keeps that distance and the value does not jump. A press
    // elsewhere has no grip, and the value goes straight to the pointer.
    mGrip = onHandle ? *place - AlongAxis(mDirection, NormalizedValue()) : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AnswersPresses()) return;
    if (const std::optional<float> place = TrackFractionAt(*mHandle, AxisOf(mDirection), event.position))
        SetNormalizedValue(AlongAxis(mDirection, *place - mGrip));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(mValue);
}

Node* Slider::FaceNode() const {
    return mHandle.Get();
}

}  // namespace Engine
