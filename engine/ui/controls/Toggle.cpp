/*
 * Holds an on/off state, shows the node that belongs to it and keeps it in step with an optional
 * group. Clicks and setters meet in Set, which stores the state, has the group switch the others
 * off and then tells the listeners.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Engine {

ENGINE_COMPONENT(Toggle);

ToggleGroup* Toggle::Group() const {
    return mGroup.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    mGroup = group;
    if (!group) return;
    const Toggle* chosen = group->ToggleThatIsOn();
    // A toggle that is already on keeps its place, and the newcomer gives way without telling
    // anyone.
    if (chosen && chosen != this) SetOnWithoutNotify(false);
    group->Join(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (mGroup) mGroup->Join(*this);
    // The state is stored before the group or a listener hears of it, so a nested call with the
    // same state ends here.
    if (std::exchange(mOn, on) == on) return;
    ShowStateNodes();
    if (on && mGroup) mGroup->SwitchOffAllBut(*this, notify);
    // A listener of another toggle may have changed this one, and has then told its listeners.
    if (notify && mOn == on) mValueChanged.Emit(on);
}

void Toggle::ShowStateNodes() {
    if (mOnNode) mOnNode->SetActive(mOn);
    if (mOffNode) mOffNode->SetActive(!mOn);
}

void Toggle::ListFields(Fields& fields) {
    Selectable::ListFields(fields);
    fields("on", mOn);
    fields("onNode", mOnNode);
    fields("offNode", mOffNode);
    fields("group", mGroup);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsUsable()) return;
    mClicked.Emit();
    // A click cannot switch off the chosen toggle of a group, though SetOn(false) still can.
    const bool mustStayOn = mOn && mGroup;
    if (!mustStayOn) SetOn(!mOn);
}

void Toggle::OnCreate() {
    // A group named in the layout is set without joining, so it goes through SetGroup here.
    SetGroup(Group());
    ShowStateNodes();
}

}  // namespace Engine
