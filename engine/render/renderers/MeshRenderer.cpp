/*
 * Hands the shared mesh's geometry to the draw list with the node's matrix and the first material.
 * Without a mesh it draws nothing.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/renderers/Mesh.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Null is allowed and leaves the renderer with nothing to draw.
    mMesh = std::move(mesh);
    Revision::TouchPicture();
}

void MeshRenderer::Draw(DrawList& list) {
    if (mMesh) list.Add(mMesh->GetGeometry(), GetTransform().LocalToWorld(), {.material = FirstMaterial()});
}

void MeshRenderer::ListFields(Fields& fields) {
    Renderer::ListFields(fields);
    fields("mesh", mMesh);
}

}  // namespace Engine
