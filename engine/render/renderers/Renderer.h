#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/PictureUser.h"

namespace Engine {

class Material;

/// A drawable with materials, which draws with the first. They are shared with others until it asks for its own.
class Renderer : public Drawable, public PictureUser {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    const MaterialList& SharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(MaterialList materials);
    /// Null when it draws with the default.
    std::shared_ptr<Material> SharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Copies of the shared ones, made on the first call, which it draws with from then on. There is at least one.
    const MaterialList& OwnMaterials();
    Material& OwnMaterial() { return *OwnMaterials().front(); }

    void ListPictures(std::vector<const Texture*>& pictures) const override;
    void ListFields(Fields& fields) override;

protected:
    Material* FirstMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front().get(); }

private:
    MaterialList mMaterials;
    bool mOwnsMaterials = false;
};

}  // namespace Engine
