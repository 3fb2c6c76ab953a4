#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control that is clicked: pressed, and released while the pointer is over it.
class Button : public Selectable, public PointerClickHandler {
public:
    /// Emitting it runs the listeners as a tap would.
    Signal<>& Clicked() { return mClicked; }

    void OnPointerClick(const PointerEvent& event) override;
    bool AnswersClicks() const override { return IsUsable(); }

private:
    Signal<> mClicked;
};

}  // namespace Engine
