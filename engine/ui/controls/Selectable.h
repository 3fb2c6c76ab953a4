#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

class Graphic;
class Sprite;

/// How a control shows that it is pressed or disabled.
enum class Transition {
    None,
    /// By the sprites, sink, scale and tints that the layout gives; with none for a state, by a darker target graphic.
    Look,
};
constexpr std::string_view EnumNames(Transition) {
    return "None Look";
}

/// The base of the controls: it knows whether it may be used and whether it is held, and looks the part.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
public:
    /// Its own switch; see IsUsable.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and under no canvas group that forbids it.
    bool IsUsable() const;
    /// Held down, with the pointer still over it.
    bool IsPressed() const;

    /// The graphic that shows its state: the one given, or else the one on its own node or its handle. May be null.
    Graphic* TargetGraphic() const;
    void SetTransition(Transition transition);
    /// Shown while held; the face keeps its own sprite for the other states.
    void SetPressedSprite(std::shared_ptr<Sprite> sprite) { mPressedSprite = std::move(sprite); }

    /// For CanvasGroup, when it allows or forbids the controls under it.
    void RefreshLook();

    void ListFields(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    bool AnswersPresses() const override { return IsUsable(); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Where the target graphic is looked for when none is given. May be null.
    virtual Node* FaceNode() const { return &GetNode(); }
    /// True for a control that follows the pointer beyond its own rectangle.
    virtual bool StaysPressedOutside() const { return false; }

private:
    enum class State { Normal, Pressed, Disabled };

    bool IsAllowedByGroups() const;
    void Show(State state);
    void ShowFace(State state);
    void ShowContent(State state);
    void ShowMotion(bool pressed);

    bool mInteractable = true;
    Transition mTransition = Transition::Look;
    Handle<Graphic> mTargetGraphic;
    std::shared_ptr<Sprite> mPressedSprite;
    std::shared_ptr<Sprite> mDisabledSprite;
    std::optional<Color> mPressedTint;
    std::optional<Color> mDisabledTint;
    float mPressedScale = 1;
    Handle<Node> mContent;
    float mSink = 3;
    Color mDisabledContentTint = Color::FromBytes(0xCD, 0xD3, 0xE2);

    State mShown = State::Normal;
    Vec3 mRestScale{1};
    bool mHeld = false;
    bool mHovered = false;
};

}  // namespace Engine
