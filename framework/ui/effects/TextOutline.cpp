/*
 * Draws outlines by growing each triangle of a mesh and telling the shader which texture rectangle
 * the triangle had before. Apply asks the canvas for the extra vertex channels, picks the material
 * and then has the graphic refreshed, which leads to ModifyMesh. Materials and the vertex buffer
 * are shared by all outlines of a run, so a value set on a material counts for every graphic that
 * uses it.
 */
#include "framework/ui/effects/TextOutline.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/math/ColorUtils.h"
#include "framework/core/text/KFString.h"

namespace KF {

using namespace Engine;

namespace {

constexpr std::string_view kOutlineShader = "Shaders/Outline";

// The list is scratch space for ModifyMesh. The map owns its materials, so one outlives the last
// graphic that used it.
struct OutlineShared {
    std::vector<Vertex> m_VetexList;
    std::map<std::string, std::shared_ptr<Material>> m_outlineMatDic;
};

/// One of the two upright edges of half a quad.
struct QuadEdge {
    QuadEdge(const Vertex& from, const Vertex& to) : way(to.position - from.position), uv(to.uv - from.uv) {}

    // 1 for a level edge, 0 for an upright one.
    float Flatness() const { return IsPoint() ? 0 : std::abs(way.x) / glm::length(way); }
    /// How the texture coordinates change for a step of one along the axis.
    Vec2 UvRate(int axis) const { return IsPoint() ? Vec2() : uv / glm::length(way) * (way[axis] > 0 ? 1.0f : -1.0f); }
    // Keeps the divisions by the length from dividing by zero.
    bool IsPoint() const { return glm::length(way) <= 1e-5f; }

    Vec2 way;
    Vec2 uv;
};

/// Moves the corners outwards, and notes the texture rectangle that they spanned before.
void GrowTriangle(Vertex& a, Vertex& b, Vertex& c, float width) {
    // The middle of the bounding box, not of the triangle: both halves of an upright quad have the
    // same one, so their common corners move alike and no gap opens.
    const Vec2 center = (glm::min(glm::min(a.position, b.position), c.position) +
                         glm::max(glm::max(a.position, b.position), c.position)) /
                        2.0f;
    const Vec2 uvMin = glm::min(glm::min(a.uv, b.uv), c.uv);
    const Vec2 uvMax = glm::max(glm::max(a.uv, b.uv), c.uv);
    QuadEdge across(a, b);
    QuadEdge upright(b, c);
    // The flatter edge tells how the texture runs along x, the other along y. For corners (0, 0),
    // (0, 10) and (10, 10) the second edge is level, so the two are swapped.
    if (across.Flatness() <= upright.Flatness()) std::swap(across, upright);

    for (Vertex* corner : {&a, &b, &c}) {
        const Vec2 step(center.x < corner->position.x ? width : -width, center.y < corner->position.y ? width : -width);
        corner->position += Vec3(step, 0);
        // Extends the texture mapping at its old rate, so the glyph keeps its size. If u grows by
        // 0.5 over 10 units, a step of 2 adds 0.1.
        corner->uv += across.UvRate(0) * step.x + upright.UvRate(1) * step.y;
        corner->uv1 = uvMin;
        corner->uv2 = uvMax;
    }
}

}  // namespace

ENGINE_COMPONENT(TextOutline);

void TextOutline::ChangeColor(std::string_view color) {
    ChangeColor(ColorUtils::TryParseHtmlString(color));
}

void TextOutline::ChangeColor(const Color& color) {
    OutlineColor = color;
    Apply();
}

void TextOutline::Apply() {
    SetShaderChannels();
    SetParams();
    Refresh();
}

void TextOutline::SetParams() {
    // Null gives the graphic its usual material back, which is how OnDisable removes the outline
    // through Apply.
    mOutlineMat = OutlineWidth != 0 && IsActiveAndEnabled() ? SharedMaterial() : nullptr;
    if (Graphic* graphic = GetGraphic()) graphic->SetMaterial(mOutlineMat);
}

std::shared_ptr<Material> TextOutline::SharedMaterial() const {
    const std::string key = KFString::Format("{0}|{1}", ColorUtils::ToString(OutlineColor), OutlineWidth);
    std::shared_ptr<Material>& material = PerRun<OutlineShared>().m_outlineMatDic[key];
    if (!material) {
        material = std::make_shared<Material>(OutlineMat ? OutlineMat->GetShader() : Shader::Find(kOutlineShader), key);
        material->SetColor("_OutlineColor", OutlineColor);
        material->SetFloat("_OutlineWidth", static_cast<float>(OutlineWidth));
        material->SetFloat("_TexelsPerPixel", Rendering::CanvasPixelScale());
    }
    return material;
}

void TextOutline::SetShaderChannels() const {
    Canvas* canvas = GetGraphic() ? GetGraphic()->GetCanvas() : nullptr;
    // Added to the present channels, since other graphics on the canvas may need those.
    if (canvas) canvas->SetExtraChannels(canvas->ExtraChannels() | Canvas::kUv1 | Canvas::kUv2);
}

void TextOutline::ModifyMesh(Geometry& mesh) {
    // Glyphs are drawn anew for the window's size, and then every text's mesh is rebuilt.
    if (mOutlineMat) mOutlineMat->SetFloat("_TexelsPerPixel", Rendering::CanvasPixelScale());

    std::vector<Vertex>& stream = PerRun<OutlineShared>().m_VetexList;
    mesh.GetTriangleStream(stream);
    // Written as a sum because size() - 2 would wrap round on an empty stream.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        GrowTriangle(stream[i], stream[i + 1], stream[i + 2], static_cast<float>(OutlineWidth));
    }
    // Without this the ungrown triangles would be drawn as well.
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

void TextOutline::ListFields(Fields& fields) {
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
    fields("OutlineMat", OutlineMat);
}

}  // namespace KF
