/*
 * Swaps the materials of a set of mesh renderers for copies of SpriteDefaultMat that keep each
 * one's main texture. Without that material nothing changes, and an object without a MeshRenderer
 * is logged and passed over.
 */
#include "framework/ui/models/ShaderHelper.h"

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/core/text/KFString.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(ShaderHelper);

void ShaderHelper::ConvertGradientMat(std::span<Node* const> objects) const {
    if (!SpriteDefaultMat) return Log::Error("The ShaderHelper of '{}' has no material.", GetNode().Path());
    for (const Node* object : objects) {
        auto* renderer = object->GetComponent<MeshRenderer>();
        if (!renderer) {
            Log::Write(LogType::Error, KFString::Format("{0}身上没有挂在MeshRenderer组件", object->Name()));
            continue;
        }
        // The old texture has to be read before the renderer's material is replaced.
        // SpriteDefaultMat itself is left with the last one.
        SpriteDefaultMat->SetMainTexture(renderer->OwnMaterial().MainTexture());
        // A copy, or the next object's texture would show on this one too.
        renderer->SetSharedMaterial(SpriteDefaultMat->Clone());
    }
}

void ShaderHelper::ListFields(Fields& fields) {
    fields("SpriteDefaultMat", SpriteDefaultMat);
}

}  // namespace KF
