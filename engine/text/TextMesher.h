#pragma once

#include "engine/render/Geometry.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class GlyphCache;

/// Turns a laid-out text into quads on the glyph page, each on whole pixels from the node's origin.
/// The mesh starts with four vertices for every character, from the top left clockwise; those of a character that
/// draws nothing have no triangles. The vertices of shadow and outline follow, but their triangles come first.
class TextMesher {
public:
    TextMesher(const TextLayout& layout, const Color& color, const TextOrnaments& ornaments, GlyphCache& cache)
        : mLayout(layout), mColor(color), mOrnaments(ornaments), mCache(cache) {}

    /// False when some glyphs found no room on the page, and were left out.
    bool Fill(Geometry& mesh);

private:
    struct Quad {
        Rect rect;
        Vec2 uvBottomLeft;
        Vec2 uvTopRight;
    };

    void AddOutlines(Geometry& mesh, float drop);
    void SetLetter(Geometry& mesh, size_t firstVertex, const TextCharacter& character);
    /// No value for a character without a picture. `outline` and `drop` are fractions of its size.
    std::optional<Quad> QuadOf(const TextCharacter& character, float outline, float drop);
    Color32 ColorAt(const TextCharacter& character, float y) const;
    static void SetQuad(Geometry& mesh, size_t firstVertex, const Quad& quad, Color32 top, Color32 bottom);

    const TextLayout& mLayout;
    Color mColor;
    TextOrnaments mOrnaments;
    GlyphCache& mCache;
    bool mComplete = true;
};

}  // namespace Engine
