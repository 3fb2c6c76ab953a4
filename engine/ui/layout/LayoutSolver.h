#pragma once

namespace Engine {

class Node;

/// Runs the layout groups and size fitters whose inputs have changed.
namespace LayoutSolver {

/// The node's preferred size, or what it arranges, has changed. Cheap when no group or fitter depends on it.
void MarkDirty(Node& node);
/// For Runtime before each picture, and for whoever needs every position final.
void SolveDirty();
/// Lays out the node and all under it at once, dirty or not.
void Solve(Node& node);

/// What the node's components ask for along an axis (0 for x, 1 for y); its present size when none has an answer.
float PreferredSize(Node& node, int axis);

}  // namespace LayoutSolver
}  // namespace Engine
