/*
 * Answers measuring questions about a typeface and remembers the answers per character and per
 * pair. GlyphOf() fills its cache through LookUp(), which asks the font's own face first and then
 * the fallback font.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>

#include "engine/core/Guarded.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr std::string_view kFallbackFont = "Fallback";

}  // namespace

Font::Font(const std::string& path) : Asset(Assets::NameOf(path)), mFace(std::make_unique<FontFace>(path)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Find(std::string_view name) {
    return Assets::Load<Font>(fmt::format("{}Fonts/{}{}", Assets::kResources, name, kExtension));
}

const Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = mGlyphs.try_emplace(character);
    // LookUp() adds nothing to this font's map, so the entry stays valid meanwhile. A missing mark
    // is cached too.
    if (isNew) entry->second = LookUp(character);
    return entry->second;
}

Glyph Font::LookUp(char32_t character) {
    const Glyph own = mFace->GlyphOf(character);
    // The name check keeps the fallback font from looking for itself without end.
    if (own.index != 0 || Name() == kFallbackFont) return own;
    if (!mFallback && !Guarded([this] { mFallback = Find(kFallbackFont); })) return own;
    // A borrowed glyph points to the fallback's face, which mFallback keeps alive.
    const Glyph& borrowed = mFallback->GlyphOf(character);
    return borrowed.index != 0 ? borrowed : own;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
    const auto [entry, isNew] = mKerning.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) entry->second = mFace->Kerning(left, right);
    return entry->second;
}

float Font::CapHeight() const {
    return mFace->CapHeight();
}

}  // namespace Engine
