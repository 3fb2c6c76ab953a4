/*
 * Reads one font file through FreeType for outlines and advances and through HarfBuzz for kerning.
 * The constructor opens FreeType and rejects what has no outlines; the HarfBuzz side is opened by
 * the first Kerning(). Glyphs are loaded in font units, which Ems() divides by the units per em,
 * and Rasterize() does its own scaling to pixels. Each FreeType load overwrites the face's one
 * glyph slot, so a result must be read before the next load.
 */
#include "engine/text/FontFace.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <harfbuzz/hb.h>

#include "engine/core/PerRun.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

/// Outlines count in 64ths of a pixel.
constexpr float kOutlineUnits = 64;

// The count only rises, so the id of a destroyed face is not given out again.
struct FaceCounter {
    uint32_t opened = 0;
};

}  // namespace

/// FreeType reads the shapes. It does not read the kerning of OpenType fonts, so HarfBuzz does that.
struct FontFace::Libraries {
    // Also runs when the FontFace constructor throws. The HarfBuzz pointers may still be null
    // then, which their destroy functions accept; closing FreeType frees the face with it.
    ~Libraries() {
        hb_buffer_destroy(pair);
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    void OpenShaper() {
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* shaperFace = hb_face_create(blob, 0);
        shaper = hb_font_create(shaperFace);
        // The font holds a reference to its face, and the face to the blob, so only the local
        // references are dropped here.
        hb_face_destroy(shaperFace);
        hb_blob_destroy(blob);
        pair = hb_buffer_create();
    }

    std::string file;
    FT_Library freeType = nullptr;
    /// Belongs to `freeType`.
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* pair = nullptr;
};

FontFace::FontFace(const std::string& path)
    : mLibraries(std::make_unique<Libraries>()), mId(++PerRun<FaceCounter>().opened) {
    Libraries& open = *mLibraries;
    open.file = Files::Resolve(path);
    // The order matters: FT_IS_SCALABLE reads the face, which exists only after both calls before
    // it succeeded.
    if (FT_Init_FreeType(&open.freeType) != 0 || FT_New_Face(open.freeType, open.file.c_str(), 0, &open.face) != 0 ||
        !FT_IS_SCALABLE(open.face)) {
        throw AssetError(fmt::format("The font '{}' is missing or damaged.", path));
    }
    // The height of H above the baseline, such as 1456 / 2048 = 0.71 ems. If the load fails, the
    // default of the field remains.
    if (FT_Load_Char(open.face, 'H', FT_LOAD_NO_SCALE) == 0) mCapHeight = Ems(open.face->glyph->metrics.horiBearingY);
}

FontFace::~FontFace() = default;

Glyph FontFace::GlyphOf(char32_t character) {
    FT_Face face = mLibraries->face;
    const uint32_t index = FT_Get_Char_Index(face, character);
    const bool loaded = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
    return {this, index, loaded ? Ems(face->glyph->metrics.horiAdvance) : 0};
}

// Shapes the two characters together and compares the first one's advance with its advance alone:
// 1100 instead of 1200 at 2000 units per em gives -0.05.
float FontFace::Kerning(char32_t left, char32_t right) {
    Libraries& open = *mLibraries;
    if (!open.shaper) open.OpenShaper();
    const std::array<uint32_t, 2> characters{left, right};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // Shaping left glyphs in the buffer, and clearing also resets direction and script, so both
    // are set again for every pair.
    hb_buffer_clear_contents(open.pair);
    hb_buffer_add_utf32(open.pair, characters.data(), 2, 0, 2);
    hb_buffer_set_direction(open.pair, HB_DIRECTION_LTR);
    hb_buffer_set_script(open.pair, HB_SCRIPT_LATIN);
    hb_shape(open.shaper, open.pair, &noLigatures, 1);
    // With any other number of glyphs, the first advance no longer belongs to the left character
    // alone.
    if (hb_buffer_get_length(open.pair) != 2) return 0;

    const hb_codepoint_t first = hb_buffer_get_glyph_infos(open.pair, nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(open.pair, nullptr)->x_advance;
    return first == 0 ? 0 : Ems(kerned - hb_font_get_glyph_h_advance(open.shaper, first));
}

GlyphImage FontFace::Rasterize(uint32_t index, float pixelSize, float shift) {
    FT_Face face = mLibraries->face;
    // Without scaling the outline arrives unhinted in font units. A blank such as the space has no
    // points.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0) return {};
    FT_Outline* outline = &face->glyph->outline;
    // A 16.16 fixed-point factor from font units to 64ths of a pixel. At 20 pixels and 2000 units
    // per em it is 0.01 * 64 * 65536 = 41943, so 1000 units become 640, or 10 pixels.
    const FT_Fixed scale = std::lround(Ems(1) * pixelSize * kOutlineUnits * 0x10000);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixels);
    FT_Outline_Translate(outline, std::lround(shift * kOutlineUnits), 0);

    FT_BBox box{};
    FT_Outline_Get_CBox(outline, &box);
    // Rounds outward and adds the clear border: an extent from 0.5 to 9.25 pixels becomes -1 to
    // 11, 12 pixels wide.
    const glm::ivec2 min = glm::floor(Vec2(box.xMin, box.yMin) / kOutlineUnits) - 1.f;
    const glm::ivec2 max = glm::ceil(Vec2(box.xMax, box.yMax) / kOutlineUnits) + 1.f;
    // The bitmap starts at 0, so the outline moves there, by whole pixels to preserve its
    // fractional shift.
    FT_Outline_Translate(outline, std::lround(-min.x * kOutlineUnits), std::lround(-min.y * kOutlineUnits));

    GlyphImage image{Bitmap(max.x - min.x, max.y - min.y, PixelFormat::Alpha), {min.x, max.y}};
    // A positive pitch puts the top row first, which matches the corner being the top left one.
    const FT_Bitmap target{.rows = static_cast<unsigned>(image.coverage.height),
                           .width = static_cast<unsigned>(image.coverage.width),
                           .pitch = image.coverage.width,
                           .buffer = image.coverage.bytes.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(mLibraries->freeType, outline, &target);
    return image;
}

float FontFace::Ems(long fontUnits) const {
    return static_cast<float>(fontUnits) / mLibraries->face->units_per_EM;
}

}  // namespace Engine
