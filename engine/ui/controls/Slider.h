#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Track.h"

namespace Engine {

/// A value in a range, shown by a fill and a handle that each move within their parent's rectangle. Without a handle
/// it is a plain bar, which ignores the pointer.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return mValue; }
    /// Kept within the range, and rounded when it takes whole numbers.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// From 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Signal<float>& ValueChanged() { return mValueChanged; }

    void ListFields(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    bool AnswersPresses() const override { return mHandle && IsUsable(); }
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrags() const override { return AnswersPresses(); }
    bool DragsAtOnce() const override { return true; }

protected:
    void OnEnable() override;
    void OnRectChanged() override { ShowValue(); }
    Node* FaceNode() const override;
    bool StaysPressedOutside() const override { return true; }

private:
    void Set(float value, bool notify);
    void ShowValue();
    void ShowFill(float fraction);

    float mValue = 0;
    float mMin = 0;
    float mMax = 1;
    bool mWholeNumbers = false;
    TrackDirection mDirection = TrackDirection::LeftToRight;
    Handle<Node> mFill;
    Handle<Node> mHandle;
    /// From the handle's place to where it was gripped, as a fraction of the track.
    float mGrip = 0;
    Signal<float> mValueChanged;
};

}  // namespace Engine
