#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/Asset.h"

namespace Engine {

class FontFace;

/// One shape of one face. Its advance is in ems.
struct Glyph {
    FontFace* face = nullptr;
    uint32_t index = 0;
    float advance = 0;
};

/// A typeface. Its measures are unhinted, so a text has the same shape and breaks at every scale.
class Font : public Asset {
public:
    static constexpr std::string_view kExtension = ".ttf";
    static constexpr std::string_view kDefault = "Main";

    /// Throws an AssetError when the file is missing or no font.
    explicit Font(const std::string& path);
    ~Font() override;

    static std::shared_ptr<Font> Read(const std::string& path) { return std::make_shared<Font>(path); }
    /// By its name in the Fonts folder, without the extension.
    static std::shared_ptr<Font> Find(std::string_view name);
    static std::shared_ptr<Font> Default() { return Find(kDefault); }

    /// What it lacks comes from the font "Fallback", which is opened then.
    const Glyph& GlyphOf(char32_t character);
    /// How far the pen moves for the character at a font size, without kerning.
    float Advance(char32_t character, float size) { return GlyphOf(character).advance * size; }
    /// In ems; negative when the two move together.
    float Kerning(char32_t left, char32_t right);
    /// In ems.
    float CapHeight() const;

private:
    Glyph LookUp(char32_t character);

    std::unique_ptr<FontFace> mFace;
    std::shared_ptr<Font> mFallback;
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unordered_map<uint64_t, float> mKerning;
};

}  // namespace Engine
