#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace Engine {

/// A texture, or a part of one, stretched over the node's rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// The part that is shown, in fractions of the texture from its bottom left.
    Rect UvRect() const { return {mUvRect.x, mUvRect.y, mUvRect.z, mUvRect.w}; }

    Texture* MainTexture() const override { return mTexture.get(); }
    void ListFields(Fields& fields) override;

protected:
    void FillMesh(Geometry& mesh) override;

private:
    std::shared_ptr<Texture> mTexture;
    Vec4 mUvRect{0, 0, 1, 1};
};

}  // namespace Engine
