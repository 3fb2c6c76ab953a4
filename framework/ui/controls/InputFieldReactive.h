#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {
class InputField;
}

namespace KF {

/// Closes a phone's keyboard when an input field that hides the mobile input line is pressed again.
class InputFieldReactive : public Engine::Component, public Engine::PointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { mPressed = true; }
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnLateFrame() override;

    Engine::Handle<Engine::InputField> m_InputField;
    bool mPressed = false;
    /// As the last frame left it: the press that opens the keyboard must not close it too.
    bool mHadKeyboard = false;
};

}  // namespace KF
