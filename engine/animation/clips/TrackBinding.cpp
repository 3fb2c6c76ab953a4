/*
 * Connects one track to one node and moves values between them. The constructor finds the node,
 * then the components, then reads the rest value, and each step needs the one before. Show writes
 * the track's value at a time, and Restore writes the rest value back. Read and Write have to pick
 * the same component for a property, or Restore would put the value in the wrong place.
 */
#include "engine/animation/clips/TrackBinding.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

TrackBinding::TrackBinding(const ClipTrack& track, Node& root)
    : mTrack(&track), mNode(track.path == "." ? root : root.At(track.path)) {
    FindComponents();
    mRest = Read();
}

void TrackBinding::FindComponents() {
    mGroup = mNode->GetComponent<CanvasGroup>();
    mGraphic = mNode->GetComponent<Graphic>();
    mRenderer = mNode->GetComponent<SpriteRenderer>();
    // A SpriteRenderer can serve sprite, colour and alpha, so nothing more is required. A group or
    // graphic found above still goes first for alpha, and a graphic for colour.
    if (mRenderer) return;
    if (mTrack->property == ClipProperty::Sprite) mImage = mNode->Require<Image>();
    if (mTrack->property == ClipProperty::Color) mGraphic = mNode->Require<Graphic>();
    // With nothing on the node to fade, a group is added. It stays there after Restore, which just
    // sets its alpha back.
    if (mTrack->property == ClipProperty::Alpha && !mGraphic) mGroup = mNode->GetOrAddComponent<CanvasGroup>();
}

void TrackBinding::Show(double time) const {
    ClipValue value = mTrack->At(time);
    // Offset keys count from the rest position: at rest (100, 0), a key of 20,5 shows (120, 5).
    if (mTrack->property == ClipProperty::Offset) value.numbers += mRest.numbers;
    if (mNode) Write(value);
}

void TrackBinding::Restore() const {
    // The node may have been destroyed while the clip played.
    if (mNode) Write(mRest);
}

ClipValue TrackBinding::Read() const {
    switch (mTrack->property) {
        case ClipProperty::Pos:
        case ClipProperty::Offset: return {Vec4(mNode->GetRect().AnchoredPosition(), 0, 0)};
        case ClipProperty::Rotation: return {Vec4(mNode->GetTransform().LocalEulerAngles().z)};
        case ClipProperty::Scale: return {Vec4(mNode->GetTransform().LocalScale(), 0)};
        case ClipProperty::Alpha: return {Vec4(mGroup ? mGroup->Alpha() : ReadColor().a)};
        case ClipProperty::Active: return {Vec4(mNode->IsActiveSelf() ? 1 : 0)};
        case ClipProperty::Sprite: return {{}, mImage ? mImage->GetSprite() : mRenderer->GetSprite()};
        case ClipProperty::Color: break;
    }
    const Color color = ReadColor();
    return {{color.r, color.g, color.b, color.a}};
}

void TrackBinding::Write(const ClipValue& value) const {
    const Vec4& numbers = value.numbers;
    Transform& transform = mNode->GetTransform();
    switch (mTrack->property) {
        case ClipProperty::Pos:
        case ClipProperty::Offset: return mNode->GetRect().SetAnchoredPosition(numbers);
        case ClipProperty::Rotation: return transform.SetLocalEulerAngles({0, 0, numbers.x});
        // Keys give x and y only, so the present z is kept instead of the 0 that they carry.
        case ClipProperty::Scale: return transform.SetLocalScale({numbers.x, numbers.y, transform.LocalScale().z});
        case ClipProperty::Alpha:
            // Starts from the present colour, so that a colour track or other code can change the
            // tint while this one fades.
            return mGroup ? mGroup->SetAlpha(numbers.x) : WriteColor(ReadColor().WithAlpha(numbers.x));
        case ClipProperty::Color: return WriteColor({numbers.r, numbers.g, numbers.b, numbers.a});
        case ClipProperty::Active: return mNode->SetActive(numbers.x != 0);
        case ClipProperty::Sprite: return mImage ? mImage->SetSprite(value.sprite) : mRenderer->SetSprite(value.sprite);
    }
}

Color TrackBinding::ReadColor() const {
    // When neither is on the node, FindComponents has thrown or chosen a group, so one of them is
    // there whenever this is called.
    return mGraphic ? mGraphic->GetColor() : mRenderer->GetColor();
}

void TrackBinding::WriteColor(const Color& color) const {
    mGraphic ? mGraphic->SetColor(color) : mRenderer->SetColor(color);
}

}  // namespace Engine
