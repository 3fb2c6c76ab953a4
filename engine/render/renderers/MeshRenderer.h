#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine {

class Mesh;

/// Draws a mesh unlit, its triangles in their own order.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    void Draw(DrawList& list) override;
    void ListFields(Fields& fields) override;

private:
    std::shared_ptr<Mesh> mMesh;
};

}  // namespace Engine
