/*
 * Holds a text with its style and ornaments, and turns them into a glyph mesh on demand. A change
 * of text or style goes through Invalidate, which drops the arrangement and marks mesh and layout
 * dirty, while ornaments only touch the mesh. Arranged lays the text out when it is first needed
 * and again when the rectangle differs. FillMesh remembers the glyph page it used, so that
 * IsMeshOutdated can tell when the cache has moved on to another.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextMesher.h"
#include "engine/text/Utf8.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace Engine {
namespace {

void ListFontFraction(Fields& fields, std::string_view name, float& value) {
    fields(name, value);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= 0.5f)) {
        throw FieldError(fmt::format("'{}' is a fraction of the font size, from 0 to 0.5", name));
    }
}

}  // namespace

ENGINE_COMPONENT(Text);

void Text::SetText(std::string_view text) {
    if (mText == text) return;
    mText = text;
    Invalidate();
    OnTextChanged();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(mStyle, style) != style) Invalidate();
}

void Text::SetOrnaments(const TextOrnaments& ornaments) {
    if (std::exchange(mOrnaments, ornaments) != ornaments) SetMeshDirty();
}

std::shared_ptr<Font> Text::GetFont() const {
    return mStyle.font ? mStyle.font : Font::Default();
}

const TextLayout& Text::Arranged() {
    const Rect& rect = GetRect().LocalRect();
    // An empty mArrangedIn differs from every rectangle, so resetting it is enough to force a new
    // arrangement.
    if (mArrangedIn != rect) {
        mLayout.Arrange(OutputText(), mStyle, rect);
        mArrangedIn = rect;
    }
    return mLayout;
}

std::string Text::ShownText() {
    std::string shown;
    for (const TextCharacter& character : Arranged().Characters()) {
        if (character.kind != TextCharacter::Kind::Hidden && character.kind != TextCharacter::Kind::Quad) {
            Utf8::Append(shown, character.code);
        }
    }
    return shown;
}

int Text::VertexIndexOf(size_t offset) {
    const std::span<const TextCharacter> characters = Arranged().Characters();
    // Offsets rise along the list, so a binary search finds the character. An offset inside a
    // multi-byte character gives the one after it, and one past the last character gives four
    // times the count, where the letters' vertices end.
    return 4 * static_cast<int>(std::ranges::lower_bound(characters, offset, {}, &TextCharacter::offset) -
                                characters.begin());
}

Vec2 Text::Measure(std::string_view text, float width) const {
    TextStyle style = mStyle;
    style.shrink = false;
    TextLayout& scratch = PerRun<TextLayout>();
    // A separate layout is used, so measuring leaves mLayout and mArrangedIn as they are. The
    // height of 0 sets no limit.
    scratch.Arrange(text, style, {0, 0, width, 0});
    return scratch.Size();
}

float Text::PreferredHeight() const {
    return Measure(OutputText(), GetRect().Size().x).y;
}

void Text::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("text", mText);
    fields("font", mStyle.font);
    fields("fontSize", mStyle.fontSize);
    fields("align", mStyle.align);
    fields("lineSpacing", mStyle.lineSpacing);
    fields("letterSpacing", mStyle.letterSpacing);
    fields("wrap", mStyle.wrap);
    fields("shrink", mStyle.shrink);
    fields("minFontSize", mStyle.minFontSize);
    fields("richText", mStyle.richText);
    ListFontFraction(fields, "outline", mOrnaments.outline);
    fields("outlineColor", mOrnaments.outlineColor);
    ListFontFraction(fields, "shadow", mOrnaments.shadow);
    fields("gradient", mOrnaments.gradient);
    // Reading writes straight into the members, past the setters that would otherwise invalidate.
    if (fields.IsReading()) Invalidate();
}

void Text::FillMesh(Geometry& mesh) {
    constexpr int kMostNewPages = 2;
    GlyphCache& cache = GlyphCache::Current();
    TextMesher mesher(Arranged(), GetColor(), IsPlain() ? TextOrnaments() : mOrnaments, cache);
    mPage = cache.Page();
    // Fill starts the mesh over each time, so a failed pass leaves nothing behind. There are at
    // most three passes with two calls of MakeRoom between them; after that the mesh is kept
    // without the glyphs that found no room. The page is fetched again each time because mPage
    // must be the one the vertices refer to.
    for (int pages = 0; !mesher.Fill(mesh) && pages < kMostNewPages; ++pages) {
        cache.MakeRoom();
        mPage = cache.Page();
    }
}

bool Text::IsMeshOutdated() const {
    return mPage && mPage != GlyphCache::Current().Page();
}

void Text::Emit(DrawList& list, const Paint& paint) {
    list.Add(Mesh(), SnappedToPixels(), paint);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    // The arrangement and the camera are found afresh after enabling, and OnTextChanged lets a
    // subclass renew its output text.
    mArrangedIn.reset();
    mCamera = nullptr;
    OnTextChanged();
}

void Text::Invalidate() {
    mArrangedIn.reset();
    SetMeshDirty();
    SetLayoutDirty();
}

Mat4 Text::SnappedToPixels() {
    Mat4 toWorld = GetTransform().LocalToWorld();
    if (!mCamera) mCamera = ScreenSpace::CameraOf(GetNode());
    if (!mCamera) return toWorld;

    const float pixelScale = Rendering::PixelScale();
    // Display pixels for one world unit: 1080 camera pixels at a pixel scale of 2 over a view 10.8
    // high make 200.
    const float pixelsPerUnit = mCamera->PixelSize().y * pixelScale / mCamera->ViewSize().y;
    // A text that is being scaled or turned has no grid to meet, and snapping would only make it shake.
    if (std::abs(toWorld[0].x * pixelsPerUnit - Rendering::CanvasPixelScale()) > 1e-3f) return toWorld;
    const Vec2 origin = Vec2(mCamera->WorldToScreenPoint(toWorld[3])) * pixelScale;
    // Moving the origin is enough, since the mesher puts each quad on whole pixels from there. An
    // origin at pixel 100.3 moves by -0.3 pixels, which at 200 pixels per unit is -0.0015 units.
    toWorld[3] += Vec4((glm::round(origin) - origin) / pixelsPerUnit, 0, 0);
    return toWorld;
}

}  // namespace Engine
