#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/GlyphImage.h"

namespace Engine {

/// A font file as the font libraries see it. Measures are in ems, and nothing is cached: that is Font's work.
class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();

    /// Tells faces apart, also after one is gone.
    uint32_t Id() const { return mId; }
    /// Index 0 is the mark for a missing character.
    Glyph GlyphOf(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return mCapHeight; }
    /// `shift` moves it right by a fraction of a pixel. A blank gives an empty image.
    GlyphImage Rasterize(uint32_t index, float pixelSize, float shift);

private:
    struct Libraries;

    float Ems(long fontUnits) const;

    std::unique_ptr<Libraries> mLibraries;
    uint32_t mId;
    float mCapHeight = 0.7f;
};

}  // namespace Engine
