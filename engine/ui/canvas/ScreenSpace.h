#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Node;

/// Between screen pixels and the rectangles of UI nodes. Without a camera given, the one that shows the node is used.
namespace ScreenSpace {

/// Null when no camera shows the node.
Camera* CameraOf(const Node& node);

/// The point of the node's own plane that is seen at the screen point; none when the node is flat on the screen.
std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint, const Camera& camera);
std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint);
/// The same as a fraction of the node's rectangle, (0, 0) being its bottom left.
std::optional<Vec2> ToFraction(const Node& node, Vec2 screenPoint);
bool Contains(const Node& node, Vec2 screenPoint);

/// The upright box around the node's rectangle, in screen pixels.
Rect RectOf(const Node& node);
/// How many screen pixels a unit up the node's own space is drawn over: scaled, and however the node is turned. 0 when
/// no camera shows it.
float HeightScaleOf(const Node& node);
/// The upright box, in the world, around a rectangle of the node's own space.
Rect WorldBounds(const Node& node, const Rect& local);

}  // namespace ScreenSpace
}  // namespace Engine
