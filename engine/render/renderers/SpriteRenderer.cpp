/*
 * Draws a sprite from geometry that is built on the first Draw and kept until Reshape clears it. A
 * change of sprite or size goes through Reshape, while the colour is only a tint and needs no
 * rebuilding. A stored size of zero stands for the sprite's own.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    // The same sprite again only drops a custom size.
    if (sprite == mSprite) return SetSize({});
    mSprite = std::move(sprite);
    mSize = {};
    // A sprite set while inactive is prefetched by OnEnable instead.
    if (mSprite && IsActiveAndEnabled()) mSprite->Prefetch();
    Reshape();
}

void SpriteRenderer::ListPictures(std::vector<const Texture*>& pictures) const {
    Renderer::ListPictures(pictures);
    if (mSprite) pictures.push_back(mSprite->GetTexture().get());
}

void SpriteRenderer::OnEnable() {
    if (mSprite) mSprite->Prefetch();
}

void SpriteRenderer::SetColor(const Color& color) {
    // The colour is stored even when inactive; only the notice is skipped.
    if (std::exchange(mColor, color) != color && IsActiveAndEnabled()) Revision::TouchPicture();
}

Vec2 SpriteRenderer::Size() const {
    return mSize == Vec2() && mSprite ? mSprite->SizeInUnits() : mSize;
}

void SpriteRenderer::SetSize(Vec2 size) {
    if (std::exchange(mSize, size) != size) Reshape();
}

void SpriteRenderer::Reshape() {
    mGeometry.Clear();
    if (IsActiveAndEnabled()) Revision::TouchPicture();
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!mSprite) return;
    if (mGeometry.IsEmpty()) {
        // Places the pivot at the origin. A size of 2 by 4 with the pivot (0.5, 0) spans (-1, 0)
        // to (1, 4).
        const Rect box = Rect::FromCorners(-Size() * mSprite->Pivot(), Size() * (1.0f - mSprite->Pivot()));
        mSprite->AddSliced(mGeometry, box, {}, 1 / mSprite->PixelsPerUnit());
    }
    list.Add(mGeometry, GetTransform().LocalToWorld(), {mSprite->GetTexture().get(), FirstMaterial(), mColor});
}

void SpriteRenderer::ListFields(Fields& fields) {
    Renderer::ListFields(fields);
    fields("sprite", mSprite);
    fields("color", mColor);
    fields("drawSize", mSize);
}

}  // namespace Engine
