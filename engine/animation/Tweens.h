#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class SpriteRenderer;

enum class Turn {
    /// At most half a turn about each axis.
    Shortest,
    /// The whole difference from the present angles (each in [0, 360)), even beyond 360 degrees.
    Full,
};

/// Makes tweens: `Tweens::MoveLocal(node, to, 0.2f).SetEase(Ease::OutBack).OnComplete(...)`. The first argument is the
/// tween's target.
namespace Tweens {

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
/// At an even pace along a Catmull-Rom curve through world points, the first of which is the start.
Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds);
Tween Rotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);

Tween MoveAnchoredX(Node& node, float to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(SpriteRenderer& renderer, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

/// Any number: `apply` is given its value at each step.
Tween Value(Owner owner, double from, double to, float seconds, std::function<void(double)> apply);
Tween Delay(Owner owner, float seconds, std::function<void()> callback);
Sequence NewSequence(Owner owner);

/// Every tween with that target or owner, parts of sequences included. A node's components are targets of their own.
void Kill(Owner target);
/// As Kill, but each jumps to its end first, with callbacks.
void Complete(Owner target);

/// The active ones; a sequence counts as one.
size_t LiveCount();
/// Makes room for that many at once.
void Reserve(size_t count);
/// For Runtime, once a frame.
void UpdateAll();
/// For Runtime, as a frame ends: tells FrameDemand when a tween next needs one.
void DemandFrames();

}  // namespace Tweens
}  // namespace Engine
