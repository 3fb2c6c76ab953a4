/*
 * Works out whether a control looks normal, pressed or disabled, and applies the difference to its
 * face, its content and its scale. Pointer, enable and parent events change a flag or nothing,
 * then call RefreshLook, which derives the state afresh and hands it to Show. Show acts on a
 * change of state alone, which the motion relies on because it is relative to the current
 * position. The shown state starts as Normal, so a control that is first found usable and not held
 * is left untouched.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

// These stand in where the layout gives neither a tint nor another look for the state.
constexpr Color kUsualPressedTint{0.78f, 0.78f, 0.78f};
constexpr Color kUsualDisabledTint{0.6f, 0.6f, 0.66f};

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    RefreshLook();
}

bool Selectable::IsUsable() const {
    return IsActiveAndEnabled() && mInteractable && IsAllowedByGroups();
}

bool Selectable::IsAllowedByGroups() const {
    // The walk starts at the control's own node, and one enabled group that forbids interaction is
    // enough, however far up it is.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = EnabledComponent<CanvasGroup>(*node);
        if (group && !group->IsInteractable()) return false;
    }
    return true;
}

bool Selectable::IsPressed() const {
    // The hold outlasts the pointer's leaving, so an ordinary control looks pressed again when the
    // pointer comes back before the release.
    return mHeld && (mHovered || StaysPressedOutside()) && IsUsable();
}

Graphic* Selectable::TargetGraphic() const {
    if (mTargetGraphic) return mTargetGraphic.Get();
    return FaceNode() ? FaceNode()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTransition(Transition transition) {
    mTransition = transition;
    RefreshLook();
}

void Selectable::RefreshLook() {
    if (!IsActiveAndEnabled() || mTransition == Transition::None) {
        // An inactive control goes back to normal too, which undoes the sink and scale of a press
        // that was under way.
        Show(State::Normal);
    } else if (!IsUsable()) {
        Show(State::Disabled);
    } else {
        Show(IsPressed() ? State::Pressed : State::Normal);
    }
}

void Selectable::Show(State state) {
    const State before = std::exchange(mShown, state);
    // Without this a repeated refresh during one press would sink the content again each time.
    if (before == state) return;
    ShowContent(state);
    ShowFace(state);
    // Going between normal and disabled moves nothing; leaving the pressed state for either one
    // takes the motion back.
    if (before == State::Pressed || state == State::Pressed) ShowMotion(state == State::Pressed);
}

void Selectable::ShowFace(State state) {
    Graphic* face = TargetGraphic();
    if (!face) return;
    std::shared_ptr<Sprite> sprite;
    Color tint;
    if (state == State::Pressed) {
        sprite = mPressedSprite;
        // A tint from the layout wins. Without one, a pressed sprite or scale already shows the
        // press, so the face stays white; a control with neither is darkened.
        tint = mPressedTint.value_or(sprite || mPressedScale != 1 ? Color::White() : kUsualPressedTint);
    } else if (state == State::Disabled) {
        sprite = mDisabledSprite;
        tint = mDisabledTint.value_or(sprite ? Color::White() : kUsualDisabledTint);
    }
    face->SetStateLook(tint);
    // In the normal state the sprite is null here, which takes away the one set for a press or for
    // being disabled.
    if (auto* image = dynamic_cast<Image*>(face)) image->SetStateSprite(std::move(sprite));
}

void Selectable::ShowContent(State state) {
    if (!mContent) return;
    const bool disabled = state == State::Disabled;
    for (Graphic* graphic : mContent->GetComponentsInChildren<Graphic>(true))
        graphic->SetStateLook(disabled ? mDisabledContentTint : Color::White(), disabled);
}

void Selectable::ShowMotion(bool pressed) {
    if (mContent) {
        RectTransform& content = mContent->GetRect();
        // The offset is relative, so a move made by other code during the press survives: with a
        // sink of 3, y goes from 10 to 7 and back to 10.
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, pressed ? -mSink : mSink));
    }
    if (mPressedScale == 1) return;
    Transform& transform = GetTransform();
    if (pressed) {
        // Read anew at each press, so a scale set between presses becomes the one to return to.
        mRestScale = transform.LocalScale();
        transform.SetLocalScale(mRestScale * mPressedScale);
    } else if (transform.LocalScale() == mRestScale * mPressedScale) {
        // Otherwise somebody has set the scale since, and it is theirs.
        transform.SetLocalScale(mRestScale);
    }
}

void Selectable::ListFields(Fields& fields) {
    fields("interactable", mInteractable);
    fields("transition", mTransition);
    fields("target", mTargetGraphic);
    fields("pressedSprite", mPressedSprite);
    fields("disabledSprite", mDisabledSprite);
    fields("pressedTint", mPressedTint);
    fields("disabledTint", mDisabledTint);
    fields("pressedScale", mPressedScale);
    fields("content", mContent);
    fields("sink", mSink);
    fields("disabledContentTint", mDisabledContentTint);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    mHeld = true;
    // A press counts as hovering even when no enter event came before it; otherwise IsPressed
    // would stay false.
    mHovered = true;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    mHeld = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    mHovered = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    mHovered = false;
    RefreshLook();
}

void Selectable::OnEnable() {
    RefreshLook();
}

void Selectable::OnDisable() {
    // Drops the hold, so that a control disabled during a press does not come back pressed when it
    // is enabled again.
    mHeld = false;
    RefreshLook();
}

void Selectable::OnParentChanged() {
    // The new ancestors may bring other canvas groups, and with them another answer from IsUsable.
    RefreshLook();
}

}  // namespace Engine
