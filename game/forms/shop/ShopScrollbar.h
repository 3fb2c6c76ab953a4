#pragma once

#include "engine/ui/controls/Scrollbar.h"

namespace KF::Main {

/// A scroll bar that also says when it is taken hold of and let go, with its value at that moment.
class ShopScrollbar : public Engine::Scrollbar {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Signal<float> onPointerDown;
    Engine::Signal<float> onPointerUp;
};

}  // namespace KF::Main
