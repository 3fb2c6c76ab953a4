/*
 * Draws a texture as one quad over the node's rectangle, and has the mesh rebuilt when the texture
 * is replaced.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

ENGINE_COMPONENT(RawImage);

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (mTexture == texture) return;
    mTexture = std::move(texture);
    PrefetchMainTexture();
    SetMeshDirty();
}

void RawImage::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("texture", mTexture);
    fields("uvRect", mUvRect);
}

void RawImage::FillMesh(Geometry& mesh) {
    const Vec2 min = UvRect().Min();
    const Vec2 max = UvRect().Max();
    // V is flipped, as mUvRect counts from the bottom: a part from y 0 to 0.25 gets 1 and 0.75.
    mesh.AddQuad(GetRect().LocalRect(), {min.x, 1 - min.y}, {max.x, 1 - max.y}, Color32::From(GetColor()));
}

}  // namespace Engine
