/*
 * Turns getters and setters of a node's parts into tweens. Small helpers wrap them in a reader and
 * a writer for ValueTween::Start, which puts the new tween in TweenList. The reader runs when the
 * tween first moves, not when it is made, so the start is whatever the node shows by then. Both
 * functions hold plain references to the node's parts and rely on the node being the target, since
 * they are not called once it is gone.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/SequenceState.h"
#include "engine/animation/SplinePath.h"
#include "engine/animation/TweenList.h"
#include "engine/animation/ValueTween.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

template <class Part, class Get, class Set, class T>
Tween TweenWhole(Node& node, Part& part, Get get, Set set, T to, float seconds) {
    return ValueTween::Start(
        node, to, seconds, [&part, get] { return (part.*get)(); }, [&part, set](T value) { (part.*set)(value); });
}

/// Leaves the other axes to whoever else moves them.
template <class Part, class Get, class Set>
Tween TweenAxis(Node& node, Part& part, Get get, Set set, int axis, float to, float seconds) {
    // Reads the vector again at each step and replaces one number in it. A vector kept from the
    // start would undo what another tween did to the other axes in the meantime.
    const auto setAxis = [&part, get, set, axis](float value) {
        auto vector = (part.*get)();
        vector[axis] = value;
        (part.*set)(vector);
    };
    return ValueTween::Start(
        node, to, seconds, [&part, get, axis] { return (part.*get)()[axis]; }, setAxis);
}

/// The present angles, written so that a straight line to `to` turns the way that was asked for.
Vec3 AnglesToTurnFrom(Vec3 present, Vec3 to, Turn turn) {
    // Shifts the start by whole turns and leaves `to` alone. From 350 to 10 the difference is
    // -340, which rounds to -1 turn, so the start becomes -10 and the node turns 20 degrees
    // forward.
    if (turn == Turn::Shortest) return present + 360.0f * glm::round((to - present) / 360.0f);
    // An angle that rounding has left a hair below zero reads as nearly 360.
    return present - 360.0f * glm::step(359.999f, present);
}

// The shifted start is worked out inside the reader, from the angles at the first move. As `to`
// stays as given, the last step writes exactly the angles that were asked for.
Tween TweenAngles(Node& node, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to, float seconds,
                  Turn turn) {
    Transform& transform = node.GetTransform();
    return ValueTween::Start(
        node, to, seconds, [&transform, get, to, turn] { return AnglesToTurnFrom((transform.*get)(), to, turn); },
        [&transform, set](Vec3 degrees) { (transform.*set)(degrees); });
}

}  // namespace

Tween Tweens::Move(Node& node, Vec3 to, float seconds) {
    return TweenWhole(node, node.GetTransform(), &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::MoveLocal(Node& node, Vec3 to, float seconds) {
    return TweenWhole(node, node.GetTransform(), &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveLocalX(Node& node, float to, float seconds) {
    return TweenAxis(node, node.GetTransform(), &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to,
                     seconds);
}

Tween Tweens::MoveAlong(Node& node, std::vector<Vec3> points, float seconds) {
    // Tweens a share from 0 to 1 and looks up the position on a path built once and kept in the
    // writer. The node's own position is not read, so it jumps to the path at share 0. If
    // speed-based, the distance is 1, so `seconds` then counts whole paths per second.
    return Value(node, 0, 1, seconds, [&node, path = SplinePath(std::move(points))](double share) {
        node.GetTransform().SetPosition(path.At(share));
    });
}

Tween Tweens::Rotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return TweenAngles(node, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, seconds, turn);
}

Tween Tweens::RotateLocal(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return TweenAngles(node, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds, turn);
}

Tween Tweens::Scale(Node& node, Vec3 to, float seconds) {
    return TweenWhole(node, node.GetTransform(), &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Tweens::MoveAnchoredX(Node& node, float to, float seconds) {
    return TweenAxis(node, node.GetRect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0, to,
                     seconds);
}

Tween Tweens::SizeDelta(Node& node, Vec2 to, float seconds) {
    return TweenWhole(node, node.GetRect(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween Tweens::Value(Owner owner, double from, double to, float seconds, std::function<void(double)> apply) {
    return ValueTween::Start(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

// A bare TweenState shows nothing, so just its length and its callback matter. Negative seconds
// count as 0.
Tween Tweens::Delay(Owner owner, float seconds, std::function<void()> callback) {
    return Tween(TweenList::Add(std::make_shared<TweenState>(owner, seconds))).OnComplete(std::move(callback));
}

Sequence Tweens::NewSequence(Owner owner) {
    return Sequence(TweenList::Add(std::make_shared<SequenceState>(owner)));
}

}  // namespace Engine
