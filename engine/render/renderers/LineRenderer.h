#pragma once

#include <span>

#include "engine/render/Geometry.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// A band through a list of world points. Its material's main texture is stretched along it.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(mPositions.size()); }
    /// New points lie at the origin.
    void SetPositionCount(int count);
    Vec3 Position(int index) const { return mPositions.at(index); }
    void SetPosition(int index, Vec3 position);
    void SetPositions(std::span<const Vec3> positions);

    float Width() const { return mWidth; }
    void SetWidth(float width);
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color);

    void Draw(DrawList& list) override;
    void ListFields(Fields& fields) override;

private:
    /// From a point to the band's left edge.
    Vec3 HalfWidthAt(int index) const;

    std::vector<Vec3> mPositions;
    float mWidth = 0.1f;
    Color mColor;
    Geometry mGeometry;
};

}  // namespace Engine
