#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// Copies a tree for Node::Clone: first its shape, then each component's fields, once every copy has an address.
class NodeCopier {
public:
    /// The copy is outside the scene.
    static std::unique_ptr<Node> Copy(const Node& source);

private:
    void CopyShape(const Node& source, Node& copy);

    std::unordered_map<const Object*, Object*> mCopies;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

}  // namespace Engine
