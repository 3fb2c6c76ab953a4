#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

class Sprite;

/// Draws a sprite in the world, with its pivot at the node. A sliced sprite keeps its borders at any size.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    /// The renderer takes the sprite's own size.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color);
    /// In world units, before the node's scale. Setting zero goes back to the sprite's own.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    void Draw(DrawList& list) override;
    void ListPictures(std::vector<const Texture*>& pictures) const override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Reshape();

    std::shared_ptr<Sprite> mSprite;
    Color mColor;
    Vec2 mSize;
    /// Empty until it is next drawn.
    Geometry mGeometry;
};

}  // namespace Engine
