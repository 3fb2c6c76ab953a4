#pragma once

#include <span>

#include "engine/ui/canvas/Graphic.h"

namespace KF {

/// Mirrors the graphic on its node about the middle of its rectangle.
class Flip : public Engine::MeshEffect {
public:
    enum class EFlipType { Horizontal, Vertical, HorizontalAndVertical };
    friend constexpr std::string_view EnumNames(EFlipType) { return "Horizontal Vertical HorizontalAndVertical"; }

    EFlipType FlipType() const { return m_FlipType; }
    void SetFlipType(EFlipType type);
    void ApplyFlip(std::span<Engine::Vertex> vertices, Engine::Vec2 pivot) const;

    void ModifyMesh(Engine::Geometry& mesh) override;
    void ListFields(Engine::Fields& fields) override;

private:
    EFlipType m_FlipType = EFlipType::Horizontal;
};

}  // namespace KF
