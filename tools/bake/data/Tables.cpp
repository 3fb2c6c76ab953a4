#include "tools/bake/data/Tables.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include <fmt/format.h>

#include "tools/bake/core/SourceError.h"
#include "tools/bake/core/Text.h"

namespace Bake {
namespace {

constexpr size_t kIdColumn = 1;
constexpr size_t kNoteColumn = 2;

/// No value when the cell is not of the type.
using Encoded = std::optional<std::string>;
using Encoder = Encoded (*)(std::string_view cell);

struct Column {
    size_t index = 0;
    std::string name;
    std::string type;
    Encoder encode = nullptr;
};

/// Seven bits to a byte, lowest first; the top bit says that more follow.
std::string SevenBit(std::uint32_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

std::string WithLength(std::string_view bytes) {
    return SevenBit(static_cast<std::uint32_t>(bytes.size())).append(bytes);
}

Encoded EncodeInt(std::string_view cell) {
    const auto value = ParseNumber<std::int32_t>(Trim(cell));
    if (!value) return std::nullopt;
    return SevenBit(static_cast<std::uint32_t>(*value));
}

Encoded EncodeFloat(std::string_view cell) {
    // The game's reader of the text form takes no exponents, and the two forms must agree.
    const bool isPlain = cell.find_first_not_of("+-.0123456789 ") == std::string_view::npos;
    const auto value = ParseNumber<float>(Trim(cell));
    if (!isPlain || !value) return std::nullopt;
    const auto bits = std::bit_cast<std::uint32_t>(*value);
    std::string bytes;
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(bits >> shift);
    return bytes;
}

Encoded EncodeBool(std::string_view cell) {
    std::string word(Trim(cell));
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") return std::nullopt;
    return std::string(1, word == "true" ? '\1' : '\0');
}

Encoded EncodeString(std::string_view cell) {
    return WithLength(cell);
}

Encoded EncodeIntList(std::string_view cell) {
    const auto isInt = [](const std::string& piece) { return EncodeInt(piece).has_value(); };
    if (!std::ranges::all_of(Split(cell, ",|"), isInt)) return std::nullopt;
    return WithLength(cell);
}

std::vector<Column> ReadHeader(const std::vector<std::string>& lines, const Path& file) {
    static const std::map<std::string, Encoder> kEncoders = {{"int", EncodeInt},
                                                             {"float", EncodeFloat},
                                                             {"bool", EncodeBool},
                                                             {"string", EncodeString},
                                                             {"int[]", EncodeIntList}};
    if (lines.size() < 2 || !lines[0].starts_with('#') || !lines[1].starts_with('#')) {
        throw SourceError(file, 1, "a table starts with two comment lines: the columns' names and their types");
    }
    const std::vector<std::string> names = Split(lines[0], "\t");
    const std::vector<std::string> types = Split(lines[1], "\t");
    if (types.size() != names.size()) throw SourceError(file, 2, "there must be as many types as names");
    if (types.size() <= kIdColumn || types[kIdColumn] != "int") throw SourceError(file, 2, "the id must be an int");

    std::vector<Column> columns;
    for (size_t index = kIdColumn; index < types.size(); ++index) {
        if (index == kNoteColumn) continue;
        const auto encoder = kEncoders.find(types[index]);
        if (encoder == kEncoders.end()) throw SourceError(file, 2, fmt::format("unknown type '{}'", types[index]));
        columns.push_back({index, names[index], types[index], encoder->second});
    }
    return columns;
}

std::string EncodeCell(const Column& column, const std::vector<std::string>& cells, const Path& file, int line) {
    if (column.index >= cells.size()) throw SourceError(file, line, fmt::format("{} is missing", column.name));
    const std::string_view cell = Trim(cells[column.index], "\"");
    const Encoded bytes = column.encode(cell);
    if (!bytes) throw SourceError(file, line, fmt::format("{} must be {}, not '{}'", column.name, column.type, cell));
    return *bytes;
}

}  // namespace

void PlanTables(Workshop& workshop) {
    for (const Path& file : ListFiles(workshop.content / "tables/Txt", ".txt")) {
        workshop.tasks.Add(file, [file, &workshop] {
            const std::string text = ReadFile(file);
            workshop.assets.Put(("DataTables/Bytes" / file.stem()) += ".bytes", EncodeTable(text, file));
            workshop.assets.Put("DataTables/Txt" / file.filename(), text);
        });
    }
}

std::string EncodeTable(std::string_view text, const Path& file) {
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<Column> columns = ReadHeader(lines, file);
    const size_t cellCount = std::max(columns.back().index, kNoteColumn) + 1;

    std::string table;
    std::set<std::string> ids;
    int lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (line.starts_with('#')) continue;
        const std::vector<std::string> cells = Split(line, "\t");
        if (cells.size() > cellCount) throw SourceError(file, lineNumber, "more cells than columns");
        std::string row;
        for (const Column& column : columns) {
            row += EncodeCell(column, cells, file, lineNumber);
            if (column.index == kIdColumn && !ids.insert(row).second) {
                throw SourceError(file, lineNumber, fmt::format("id {} is used twice", cells[kIdColumn]));
            }
        }
        table += WithLength(row);
    }
    return table;
}

}  // namespace Bake
