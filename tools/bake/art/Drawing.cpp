/*
 * Turns one variant's SVG text into a self-contained document and rasterises it on request. The
 * constructor does all the checking of the source: it reads the sizes and borders from the root
 * element, then stores the source wrapped in a frame together with the shared definitions it
 * refers to. Render works from that stored text alone, which is also what Inputs fingerprints.
 * Failures leave as a SourceError that carries the drawing's file.
 */
#include "tools/bake/art/Drawing.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/bake/art/Cairo.h"
#include "tools/bake/core/SourceError.h"
#include "tools/bake/core/Text.h"

namespace Bake {
namespace {

// In canvas pixels. It bounds the insets too, so a box with its overhang is at most 3 * 2048 =
// 6144 wide, and twice that once rendered.
constexpr int kLongestSide = 2048;

// The source stays a viewport of its own inside the frame, so percentages refer to its logical box.
constexpr std::string_view kFrame =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}">)"
    "<defs>{}</defs>{}</svg>";

}  // namespace

Drawing::Drawing(const Variant& variant, Path file, const SymbolLibrary& symbols)
    : mName(variant.name), mFile(std::move(file)) {
    const pugi::xml_document source = ParseSvg(variant.svg, mFile);
    pugi::xml_node root = source.child("svg");
    const int boxWidth = ReadLength(root, "width");
    const int boxHeight = ReadLength(root, "height");
    mOverhang = ReadInsets(root, "data-overhang");
    mSlice = ReadInsets(root, "data-slice");
    // Borders may meet but not cross: in a box 100 wide, 60 and 40 pass and leave a centre of no
    // width.
    if (mSlice.left + mSlice.right > boxWidth || mSlice.top + mSlice.bottom > boxHeight) {
        throw SourceError(mFile, "the borders of data-slice overlap");
    }
    mPage = root.attribute("data-page").value();
    // A missing attribute reads as an empty string, which passes. The cast matters because isalnum
    // is undefined for negative char values.
    if (!std::ranges::all_of(
            mPage, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; })) {
        throw SourceError(mFile, "data-page must be a name of letters, digits and _");
    }
    // A box 100 wide with 4 of overhang on the left and 6 on the right gives 110. The viewBox then
    // starts at -4, which keeps the source's own origin at 0.
    mWidth = mOverhang.left + boxWidth + mOverhang.right;
    mHeight = mOverhang.top + boxHeight + mOverhang.bottom;

    // A nested <svg> clips to its viewport by default, which would cut off the overhang. The old
    // attribute goes first, as appending would otherwise leave two of one name. Both edits must
    // come before ToText.
    root.remove_attribute("overflow");
    root.append_attribute("overflow") = "visible";
    mDocument = fmt::format(kFrame, -mOverhang.left, -mOverhang.top, mWidth, mHeight,
                            symbols.DefinitionsFor(SvgIds(root), mFile), ToText(root));
}

Image Drawing::Render() const {
    Image image(mWidth * kDensity, mHeight * kDensity);
    // The surface borrows the image's memory, so the image has to be declared first and outlive
    // it.
    const CairoSurface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Bytes()),
                                                                   CAIRO_FORMAT_ARGB32, image.Width(), image.Height(),
                                                                   image.Width() * int{sizeof(Pixel)}));
    const CairoContext context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.Width()), static_cast<double>(image.Height())};

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, ReleaseWith<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(mDocument.data()), mDocument.size(), &error));
    // Both calls report through the same error, and the second runs only if the first gave a
    // handle.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const std::unique_ptr<GError, ReleaseWith<g_error_free>> reason(error);
        throw SourceError(mFile, fmt::format("cannot draw '{}': {}", mName, reason ? reason->message : "no reason"));
    }
    // Cairo may hold back drawing until a flush, and the pixels are read directly from here on.
    cairo_surface_flush(surface.get());
    return image;
}

int Drawing::ReadLength(pugi::xml_node root, const char* attribute) const {
    // Text that gives no number becomes 0, which the range check then rejects.
    const int length = ParseNumber<int>(root.attribute(attribute).value()).value_or(0);
    if (length < 1 || length > kLongestSide) {
        throw SourceError(mFile, fmt::format("{} must be a whole number from 1 to {}", attribute, kLongestSide));
    }
    return length;
}

Insets Drawing::ReadInsets(pugi::xml_node root, const char* attribute) const {
    const auto malformed = [&] {
        return SourceError(mFile, fmt::format("{} must be one or four whole numbers of pixels", attribute));
    };
    std::vector<int> sides;
    for (const std::string& word : SplitWords(root.attribute(attribute).value())) {
        sides.push_back(ParseNumber<int>(word).value_or(-1));
        if (sides.back() < 0 || sides.back() > kLongestSide) throw malformed();
    }
    // The order is left, top, right, bottom, not that of CSS: "3" sets all sides to 3, and "1 2 3
    // 4" puts 1 on the left and 2 on top.
    switch (sides.size()) {
        case 0: return {};
        case 1: return {sides[0], sides[0], sides[0], sides[0]};
        case 4: return {sides[0], sides[1], sides[2], sides[3]};
        default: throw malformed();
    }
}

}  // namespace Bake
