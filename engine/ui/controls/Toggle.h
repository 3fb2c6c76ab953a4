#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that a click switches on and off. It shows one node while on and another while off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return mOn; }
    void SetOn(bool on) { Set(on, true); }
    /// Nor are the listeners of the toggles that its group switches off told.
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    Signal<bool>& ValueChanged() { return mValueChanged; }
    /// For each tap, also one that changes nothing.
    Signal<>& Clicked() { return mClicked; }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void ListFields(Fields& fields) override;

    void OnPointerClick(const PointerEvent& event) override;
    bool AnswersClicks() const override { return IsUsable(); }

protected:
    void OnCreate() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowStateNodes();

    bool mOn = false;
    Handle<Node> mOnNode;
    Handle<Node> mOffNode;
    Handle<ToggleGroup> mGroup;
    Signal<bool> mValueChanged;
    Signal<> mClicked;
};

}  // namespace Engine
