#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Input.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An engine with a UI camera and a canvas of 1280x720 units, and a pointer to work it with. Each step of the pointer
/// takes a frame.
class UiTest : public EngineTest {
protected:
    void Configure(Engine::Environment& environment) override;
    void Populate() override;

    /// Puts a layout's tree on the canvas and runs a frame.
    Engine::Node& Show(std::string_view xml);

    /// In screen pixels.
    static Engine::Vec2 MiddleOf(const Engine::Node& node);
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void Tap(Engine::Vec2 point);
    void Tap(const Engine::Node& node) { Tap(MiddleOf(node)); }
    /// Presses and moves in even steps; the pointer stays down.
    void Drag(Engine::Vec2 from, Engine::Vec2 by, int frames = 5);

    Engine::Handle<Engine::Node> mCanvas;
};

}  // namespace Testing
