/*
 * Remembers a press until the late frame and ends editing there if the keyboard was already up.
 */
#include "framework/ui/controls/InputFieldReactive.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/text/InputField.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(InputFieldReactive);

void InputFieldReactive::ListFields(Fields& fields) {
    fields("m_InputField", m_InputField);
}

void InputFieldReactive::OnCreate() {
    if (!m_InputField) m_InputField = GetNode().GetComponent<InputField>();
}

void InputFieldReactive::OnLateFrame() {
    // The exchange stands first so that the press is cleared in every case; a leftover one could
    // close a keyboard that opens later.
    const bool pressedAgain = std::exchange(mPressed, false) && mHadKeyboard;
    if (pressedAgain && m_InputField && m_InputField->HidesMobileInput()) m_InputField->EndEditing();
    mHadKeyboard = m_InputField && m_InputField->HasOnScreenKeyboard();
}

}  // namespace KF
