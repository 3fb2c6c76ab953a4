/*
 * Draws the sprites of one baked atlas in labelled rows on a single PNG. It works from the baked
 * output: the .atlas file gives the names, rectangles and pages, ArrangeInRows turns these into
 * cells, and DrawCell copies each cell from the page PNG of the same density that Pages loads. The
 * atlas must therefore have been baked first.
 */
#include "tools/bake/art/ContactSheet.h"

#include <nlohmann/json.hpp>

#include "tools/bake/art/Art.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/art/Cairo.h"
#include "tools/bake/core/SourceError.h"

namespace Bake {
namespace {

constexpr int kRowWidth = 1800;
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kLabelSize = 12;
constexpr int kLetterWidth = 7;

/// In the pixels of the page and of the sheet.
struct Cell {
    std::string name;
    /// Empty for the shared one.
    std::string page;
    int pageX = 0;
    int pageY = 0;
    int width = 0;
    int height = 0;
    int sheetX = 0;
    int sheetY = 0;
};

struct Sheet {
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

Sheet ArrangeInRows(const nlohmann::ordered_json& sprites, int density) {
    Sheet sheet;
    int x = kGap;
    int y = kGap;
    for (const auto& [name, sprite] : sprites.items()) {
        const auto [left, top, width, height] = sprite.at("rect").get<std::array<int, 4>>();
        // A cell is as wide as its picture or its label, whichever is wider, the label's width
        // being estimated. Width 20 at density 2 with a name of 10 letters takes max(40, 70) + 12
        // = 82.
        const int advance = std::max(width * density, static_cast<int>(name.size()) * kLetterWidth) + kGap;
        // The first cell of a row is placed however wide it is. The sheet's height already
        // includes the label and gap of the lowest cell so far, so it is where the next row
        // begins.
        if (x > kGap && x + advance > kRowWidth) {
            x = kGap;
            y = sheet.height;
        }
        sheet.cells.push_back(
            {name, sprite.value("page", ""), left * density, top * density, width * density, height * density, x, y});
        x += advance;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + height * density + kLabelHeight + kGap);
    }
    return sheet;
}

void DrawCell(cairo_t* context, cairo_surface_t* page, const Cell& cell) {
    // Shifts the page so that the sprite's corner lands on the cell's: with pageX 100 and sheetX
    // 12 the offset is -88. The rectangle then lets only this sprite's area through.
    cairo_set_source_surface(context, page, cell.sheetX - cell.pageX, cell.sheetY - cell.pageY);
    cairo_rectangle(context, cell.sheetX, cell.sheetY, cell.width, cell.height);
    cairo_fill(context);

    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, cell.sheetX, cell.sheetY + cell.height + kLabelSize + 2);
    cairo_show_text(context, cell.name.c_str());
    cairo_new_path(context);
}

class Pages {
public:
    Pages(const std::string& atlasName, const Path& resources, int density)
        : mAtlasName(atlasName), mResources(resources), mDensity(density) {}

    cairo_surface_t* Of(const std::string& page) {
        // Looking up an unknown page adds an empty entry, which is filled below and reused by
        // later cells. The pointer returned is borrowed and lives as long as this object.
        CairoSurface& surface = mPages[page];
        if (surface) return surface.get();
        const Path file = PngName(mResources / Atlas::PageBaseName(mAtlasName, page), mDensity);
        surface.reset(cairo_image_surface_create_from_png(file.c_str()));
        // Cairo reports a failed load through the status of the surface, not with a null pointer.
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw SourceError(file, "cannot be read");
        return surface.get();
    }

private:
    std::string mAtlasName;
    Path mResources;
    int mDensity;
    std::map<std::string, CairoSurface> mPages;
};

}  // namespace

void WriteContactSheet(const Path& resources, const std::string& atlasName, int density, const Path& pngFile) {
    const Path baseName = resources / Atlas::BaseName(atlasName);
    const auto atlas = nlohmann::ordered_json::parse(ReadFile(baseName.string() + ".atlas"));
    const Sheet sheet = ArrangeInRows(atlas.at("sprites"), density);
    Pages pages(atlasName, resources, density);

    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet.width, sheet.height));
    const CairoContext context(cairo_create(surface.get()));
    cairo_set_source_rgb(context.get(), 0.22, 0.40, 0.64);
    cairo_paint(context.get());
    cairo_select_font_face(context.get(), "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), kLabelSize);
    for (const Cell& cell : sheet.cells) DrawCell(context.get(), pages.Of(cell.page), cell);

    if (cairo_surface_write_to_png(surface.get(), pngFile.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + pngFile.string());
    }
}

}  // namespace Bake
