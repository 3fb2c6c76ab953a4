/*
 * Cuts a text row into cells and converts them to the types of its columns; integer lists and the
 * naming of a failed column are handled here for both file forms. A row asks for its columns in
 * turn, and each text Read uses up one cell through NextCell.
 */
#include "game/data/RowReader.h"

#include <fmt/format.h>

#include "framework/core/text/Parse.h"
#include "game/data/DataTableExtension.h"

namespace KF::Main {
namespace {

std::string_view WithoutQuotes(std::string_view cell) {
    const size_t first = cell.find_first_not_of(DataTableExtension::DataTrimSeparators);
    // A cell of nothing but quotes comes out empty. Quotes inside other text stay.
    if (first == std::string_view::npos) return {};
    return cell.substr(first, cell.find_last_not_of(DataTableExtension::DataTrimSeparators) - first + 1);
}

}  // namespace

void RowReader::Read(std::vector<int>& values) {
    std::string text;
    // Goes through the derived reader's string form, so lists work in both files. The pieces below
    // only view this string, which must outlive them.
    Read(text);
    values.clear();
    for (const std::string_view piece : Engine::Split(text, ",|")) values.push_back(Parse<int>(piece));
}

void RowReader::Fail(std::string_view column, const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Column {}: {}", column, error.what()));
}

// The cells are views into the line, so its text must outlive the reader.
TextRowReader::TextRowReader(std::string_view line)
    : mCells(Engine::Split(line, DataTableExtension::DataSplitSeparators)) {}

void TextRowReader::Read(int& value) {
    value = Parse<int>(NextCell());
}

void TextRowReader::Read(float& value) {
    const std::string_view cell = NextCell();
    // Lets no letters through, so "1e5" and "inf" throw here.
    if (cell.find_first_not_of("+-.,0123456789 ") != std::string_view::npos) throw FormatError(cell, "a plain decimal");
    value = Parse<float>(cell);
}

void TextRowReader::Read(bool& value) {
    value = Parse<bool>(NextCell());
}

std::string_view TextRowReader::NextCell() {
    // The first call steps from 0 to cell 1 and the second from 2 to cell 3; after that, cells
    // follow one another.
    if (mNext == 0 || mNext == 2) ++mNext;
    if (mNext >= mCells.size()) throw std::runtime_error("The row ends too early.");
    return WithoutQuotes(mCells[mNext++]);
}

}  // namespace KF::Main
