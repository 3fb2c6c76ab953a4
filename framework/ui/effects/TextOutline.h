#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/canvas/Graphic.h"

namespace KF {

/// Outlines the graphic on its node with a shader, in a margin that it adds to every quad. Outlines of one colour and
/// width share their material. A Text's own `outline` is cheaper to draw.
class TextOutline : public Engine::MeshEffect {
public:
    /// "#RRGGBB" and its like, or a name.
    void ChangeColor(std::string_view color);
    void ChangeColor(const Engine::Color& color);
    /// Gives the graphic the material for the present colour and width.
    void SetParams();
    void SetShaderChannels() const;
    void _Refresh() const { Refresh(); }

    void ModifyMesh(Engine::Geometry& mesh) override;
    void ListFields(Engine::Fields& fields) override;

    Engine::Color OutlineColor;
    /// In canvas pixels; 0 is no outline.
    int OutlineWidth = 0;
    /// Lends its shader. Without one, the toolkit's own is used.
    std::shared_ptr<Engine::Material> OutlineMat;

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();
    std::shared_ptr<Engine::Material> SharedMaterial() const;

    std::shared_ptr<Engine::Material> mOutlineMat;
};

}  // namespace KF
