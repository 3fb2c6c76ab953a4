#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Track.h"

namespace Engine {

/// A handle that covers part of its parent's rectangle and is dragged along it. A press beside the handle brings it
/// under the pointer.
class Scrollbar : public Selectable, public DragHandler {
public:
    /// From 0 to 1.
    float Value() const { return mValue; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    Signal<float>& ValueChanged() { return mValueChanged; }

    /// The fraction of the track that the handle covers.
    float HandleSize() const { return mHandleSize; }
    void SetHandleSize(float size);

    void ListFields(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrags() const override { return IsUsable(); }
    bool DragsAtOnce() const override { return true; }

protected:
    void OnEnable() override;
    Node* FaceNode() const override;
    bool StaysPressedOutside() const override { return true; }

private:
    void Set(float value, bool notify);
    void ShowValue();
    /// The handle's start, as a fraction of the track's axis.
    float HandleStart() const;

    float mValue = 0;
    float mHandleSize = 0.2f;
    TrackDirection mDirection = TrackDirection::BottomToTop;
    Handle<Node> mHandle;
    /// From the handle's start to where it was gripped, as a fraction of the track.
    float mGrip = 0;
    Signal<float> mValueChanged;
};

}  // namespace Engine
