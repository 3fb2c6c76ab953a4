/*
 * Keeps the material list that the derived renderers draw with, and tracks whether its entries are
 * shared or this renderer's own copies. Setting materials marks them as shared again, so the next
 * OwnMaterials makes new copies.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Revision.h"

namespace Engine {

void Renderer::SetSharedMaterials(MaterialList materials) {
    mMaterials = std::move(materials);
    mOwnsMaterials = false;
    Revision::TouchPicture();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // An empty list first needs a slot to put the material in. Later entries are left as they are.
    if (mMaterials.empty()) mMaterials.emplace_back();
    mMaterials.front() = std::move(material);
    SetSharedMaterials(mMaterials);
}

void Renderer::ListPictures(std::vector<const Texture*>& pictures) const {
    for (const auto& material : mMaterials) {
        if (!material) continue;
        for (const auto& [name, texture] : material->Textures()) pictures.push_back(texture.get());
    }
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
    // After the first call the same copies are returned, so changes made to them last.
    if (std::exchange(mOwnsMaterials, true)) return mMaterials;
    // Guarantees the entry that OwnMaterial dereferences. Null entries become new materials below
    // for the same reason.
    if (mMaterials.empty()) mMaterials.emplace_back();
    for (auto& material : mMaterials) material = material ? material->Clone() : std::make_shared<Material>(nullptr);
    return mMaterials;
}

void Renderer::ListFields(Fields& fields) {
    Drawable::ListFields(fields);
    fields("materials", mMaterials);
}

}  // namespace Engine
