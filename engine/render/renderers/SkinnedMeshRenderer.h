#pragma once

#include "engine/render/renderers/MeshRenderer.h"

namespace Engine {

/// A mesh and the nodes that are its bones. The engine keeps the list but does not bend the mesh by it.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    const std::vector<Handle<Node>>& Bones() const { return mBones; }
    void SetBones(std::vector<Handle<Node>> bones) { mBones = std::move(bones); }

    void ListFields(Fields& fields) override;

private:
    std::vector<Handle<Node>> mBones;
};

}  // namespace Engine
