/*
 * Adds the bones to the fields of a mesh renderer, whose drawing it inherits unchanged.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

namespace Engine {

ENGINE_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::ListFields(Fields& fields) {
    MeshRenderer::ListFields(fields);
    fields("bones", mBones);
}

}  // namespace Engine
