#pragma once

#include <vector>

namespace Engine {

class Node;

/// The active nodes from `roots` down, back to front, with their layout settled. For tools that inspect the screen.
std::vector<Node*> NodesInDrawOrder(const std::vector<Node*>& roots);

}  // namespace Engine
