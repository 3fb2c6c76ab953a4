/*
 * Expands an SVG template into named variants by putting the cells of a tab-separated table into
 * its placeholders. ExpandFamily parses the table line by line and hands each row, padded to the
 * width of the header, to FillIn.
 */
#include "tools/bake/art/Family.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/bake/core/SourceError.h"
#include "tools/bake/core/Text.h"

namespace Bake {
namespace {

using Cells = std::vector<std::string>;

// Consumes `svg` from the front: with 7 in column x, "a{{x}}b" adds "a" and "7" and leaves "b" for
// the end. Cell text is not scanned again, so braces in a cell are copied as they are.
std::string FillIn(std::string_view svg, const Cells& columns, const Cells& row, const Path& svgFile,
                   const Path& tableFile, int line) {
    std::string filled;
    for (size_t open = 0; (open = svg.find("{{")) != std::string_view::npos;) {
        const size_t close = svg.find("}}", open);
        if (close == std::string_view::npos) throw SourceError(svgFile, "'{{' is never closed");
        const std::string_view name = svg.substr(open + 2, close - open - 2);
        const auto column = std::ranges::find(columns, name);
        if (column == columns.end()) throw SourceError(svgFile, fmt::format("its table has no column '{}'", name));
        // In range only because the caller has resized the row to the number of columns.
        const std::string& cell = row[static_cast<size_t>(column - columns.begin())];
        if (cell.empty()) {
            throw SourceError(tableFile, line, fmt::format("sprite '{}' has no {}", row.front(), name));
        }
        filled += svg.substr(0, open);
        filled += cell;
        svg.remove_prefix(close + 2);
    }
    return filled.append(svg);
}

}  // namespace

std::vector<Variant> ExpandFamily(const Path& svgFile) {
    const std::string svg = ReadFile(svgFile);
    const Path tableFile = Path(svgFile).replace_extension(".tsv");
    // Without a table the text is passed on as it is, and placeholders are not looked for.
    if (!std::filesystem::exists(tableFile)) return {{svgFile.stem().string(), svg}};

    std::vector<Variant> variants;
    Cells columns;
    int lineNumber = 0;
    for (const std::string& line : SplitLines(ReadFile(tableFile))) {
        // Counted before blank lines and comments are skipped, so that errors give the line as an
        // editor shows it.
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        Cells cells = Split(line, "\t");
        // No columns yet means that this is the header, the first line that is neither blank nor a
        // comment.
        if (columns.empty()) {
            if (cells.front() != "sprite")
                throw SourceError(tableFile, lineNumber, "the first column must be 'sprite'");
            columns = std::move(cells);
            continue;
        }
        if (cells.size() > columns.size()) throw SourceError(tableFile, lineNumber, "more cells than columns");
        if (cells.front().empty()) throw SourceError(tableFile, lineNumber, "the sprite has no name");
        // Editors strip the tabs before empty cells at the end of a line; only the cells that the drawing uses count.
        cells.resize(columns.size());
        variants.push_back({cells.front(), FillIn(svg, columns, cells, svgFile, tableFile, lineNumber)});
    }
    // Empty when the table has a header but no rows.
    return variants;
}

}  // namespace Bake
