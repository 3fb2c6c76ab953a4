/*
 * Turns arranged characters into textured quads, rounding each pen to the pixel grid, asking the
 * cache for the glyph at that size and dividing the result back into the node's units. Fill adds
 * shadow, outline and letters in that order, because later triangles are drawn over earlier ones.
 * QuadOf clears mComplete when a glyph is missing, and Fill returns it so that the caller can make
 * room and try again.
 */
#include "engine/text/TextMesher.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphCache.h"

namespace Engine {
namespace {

/// Larger glyphs are stretched from this size.
constexpr float kLargestGlyphPixels = 384;
/// Below this size whole pixels would space the letters unevenly, so they stand on half pixels.
constexpr float kHalfPixelsBelow = 32;

void AddQuadTriangles(Geometry& mesh, size_t firstVertex) {
    for (const size_t corner : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(static_cast<uint32_t>(firstVertex + corner));
}

}  // namespace

bool TextMesher::Fill(Geometry& mesh) {
    const std::span<const TextCharacter> characters = mLayout.Characters();
    mComplete = true;
    mesh.Clear();
    // The letters' vertices are reserved before the outlines append theirs, so character i always
    // starts at vertex 4 * i, as Text::VertexIndexOf expects.
    mesh.vertices.resize(characters.size() * 4);
    // The shadow is the outlined glyph once more, moved down, in the outline's colour and
    // thickness.
    if (mOrnaments.shadow > 0) AddOutlines(mesh, mOrnaments.shadow);
    if (mOrnaments.outline > 0) AddOutlines(mesh, 0);
    for (size_t i = 0; i < characters.size(); ++i) SetLetter(mesh, i * 4, characters[i]);
    return mComplete;
}

void TextMesher::AddOutlines(Geometry& mesh, float drop) {
    for (const TextCharacter& character : mLayout.Characters()) {
        const std::optional<Quad> quad = QuadOf(character, mOrnaments.outline, drop);
        if (!quad) continue;
        // The outline fades with its text: an alpha of 0.8 on a text of 0.5 gives 0.4, before the
        // character's own alpha.
        const float alpha = mOrnaments.outlineColor.a * mColor.a * character.color.value_or(Color()).a;
        const Color32 color = Color32::From(mOrnaments.outlineColor.WithAlpha(alpha));
        const size_t firstVertex = mesh.vertices.size();
        mesh.vertices.resize(firstVertex + 4);
        SetQuad(mesh, firstVertex, *quad, color, color);
        AddQuadTriangles(mesh, firstVertex);
    }
}

void TextMesher::SetLetter(Geometry& mesh, size_t firstVertex, const TextCharacter& character) {
    if (const std::optional<Quad> quad = QuadOf(character, 0, 0)) {
        SetQuad(mesh, firstVertex, *quad, ColorAt(character, quad->rect.Max().y), ColorAt(character, quad->rect.y));
        AddQuadTriangles(mesh, firstVertex);
    } else {
        // A quad tag keeps its box in the vertices, though it has no triangles, so its place can
        // be read from the mesh. Other characters without a picture shrink to a point at their
        // pen.
        const bool takesRoom = character.kind == TextCharacter::Kind::Quad;
        SetQuad(mesh, firstVertex, {takesRoom ? mLayout.BoxOf(character) : Rect{character.pen.x, character.pen.y}}, {},
                {});
    }
}

std::optional<TextMesher::Quad> TextMesher::QuadOf(const TextCharacter& character, float outline, float drop) {
    if (character.kind != TextCharacter::Kind::Letter) return std::nullopt;
    const float size = character.scale * mLayout.FontSize();
    // At size 100 and a cache scale of 4, a glyph would need 400 pixels, so the scale drops to
    // 3.84.
    const float scale = std::min(mCache.Scale(), kLargestGlyphPixels / size);
    const float pixels = size * scale;
    const float steps = pixels < kHalfPixelsBelow ? 2 : 1;
    const float x = std::round(character.pen.x * scale * steps) / steps;
    // The quad starts on a whole pixel, and a half pixel goes to the cache as part of the glyph's
    // key. A small letter at 10.3 pixels is rounded to 10.5, giving a pen of 10 and a shift of
    // 0.5. The drop is rounded apart from the pen, so letters of one size all have their shadow
    // equally far below.
    const Vec2 pen(std::floor(x), std::round(character.pen.y * scale) - std::round(drop * pixels));

    const CachedGlyph* glyph =
        mCache.Find(mLayout.GetFont().GlyphOf(character.code), {pixels, outline * pixels / 2, x - pen.x});
    // No glyph means that the page had no room, which makes the mesh incomplete. A glyph with an
    // empty box was found and merely has nothing to draw.
    mComplete = mComplete && glyph;
    if (!glyph || glyph->box.width == 0) return std::nullopt;
    return Quad{Rect::FromCorners((pen + glyph->box.Min()) / scale, (pen + glyph->box.Max()) / scale),
                glyph->uvBottomLeft, glyph->uvTopRight};
}

Color32 TextMesher::ColorAt(const TextCharacter& character, float y) const {
    // A colour from a tag takes the place of the gradient, but still fades with the text's alpha.
    if (character.color) return Color32::From(character.color->WithAlpha(character.color->a * mColor.a));
    if (!mOrnaments.gradient) return Color32::From(mColor);
    const float capHeight = mLayout.GetFont().CapHeight() * character.scale * mLayout.FontSize();
    // The gradient's colour is at the baseline and the text's own at the height of capitals. The
    // alpha comes from the text alone.
    return Color32::From(Lerp(*mOrnaments.gradient, mColor, (y - character.pen.y) / capHeight).WithAlpha(mColor.a));
}

void TextMesher::SetQuad(Geometry& mesh, size_t firstVertex, const Quad& quad, Color32 top, Color32 bottom) {
    const Vec2 min = quad.rect.Min();
    const Vec2 max = quad.rect.Max();
    const std::span<Vertex> corners = std::span(mesh.vertices).subspan(firstVertex, 4);
    // Only two texture corners are stored; the other two take x from one and y from the other.
    corners[0] = {{min.x, max.y, 0}, top, {quad.uvBottomLeft.x, quad.uvTopRight.y}};
    corners[1] = {{max, 0}, top, quad.uvTopRight};
    corners[2] = {{max.x, min.y, 0}, bottom, {quad.uvTopRight.x, quad.uvBottomLeft.y}};
    corners[3] = {{min, 0}, bottom, quad.uvBottomLeft};
}

}  // namespace Engine
