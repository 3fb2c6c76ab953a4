/*
 * Reads the text and binary forms of a data table into rows held by id. ReadData loads the asset
 * and ParseFile picks the form by the ending of its name; either parser then cuts off one row at a
 * time and passes it through ParseRow to Insert. A parser that stops leaves the reason in
 * mProblem, which ReadData puts into the failure event. Rows read before the stop stay in the
 * table.
 */
#include "app/table/DataTable.h"

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/io/TextAsset.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

namespace {

/// A line ends at LF, CR or CR LF.
std::string_view TakeTableLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // CR and LF are taken once each: "a\r\nb" leaves "b", while "a\n\nb" leaves "\nb", so an empty
    // line still counts and goes to the row parser.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

/// A row is its length, in at most five groups of seven bits, and then its bytes.
std::span<const uint8_t> TakeTableRow(std::span<const uint8_t>& bytes) {
    constexpr size_t kMaxGroups = 5;
    uint64_t length = 0;
    for (size_t used = 0; used < std::min(kMaxGroups, bytes.size());) {
        const uint8_t group = bytes[used];
        // The lowest group comes first, and a set high bit means that another follows. The bytes
        // AC 02 give 0x2C + (2 << 7) = 300, and the row starts after them.
        length |= static_cast<uint64_t>(group & 0x7F) << (7 * used++);
        if ((group & 0x80) != 0) continue;
        // By now used counts the length's own bytes, so the length is held against what is left
        // behind them. A length cut short by the end of the file, or a fifth group that announces
        // a sixth, also ends at the throw.
        if (length > bytes.size() - used) break;
        const std::span<const uint8_t> row = bytes.subspan(used, length);
        bytes = bytes.subspan(used + length);
        return row;
    }
    throw AppError("A row's length runs past the end of the file.");
}

}  // namespace

void DataTableBase::ReadData(const std::string& assetName, int priority, std::any userData) {
    const auto onLoaded = [=, this, start = Time::SinceStartup()](const std::shared_ptr<TextAsset>& asset) {
        Assets::Forget(assetName);
        if (!ParseFile(assetName, asset->Content(), userData)) return FireFailure(assetName, mProblem, userData);
        LoadDataTableSuccessEventArgs success;
        success.DataTableAssetName = assetName;
        // The start was taken when ReadData was called, so this covers the load as well as the
        // parsing.
        success.Duration = static_cast<float>(Time::SinceStartup() - start);
        success.UserData = userData;
        FireEvent(Managers::Get<EventComponent>(), this, std::move(success));
    };
    const auto onFailed = [=, this](const std::string& message) { FireFailure(assetName, message, userData); };
    Managers::Get<ResourceComponent>().LoadAsset<TextAsset>(this, assetName, onLoaded, onFailed, priority);
}

void DataTableBase::FireFailure(std::string assetName, std::string errorMessage, std::any userData) {
    LoadDataTableFailureEventArgs failure;
    failure.DataTableAssetName = std::move(assetName);
    failure.ErrorMessage = std::move(errorMessage);
    failure.UserData = std::move(userData);
    FireEvent(Managers::Get<EventComponent>(), this, std::move(failure));
}

bool DataTableBase::ParseFile(std::string_view assetName, std::string_view content, const std::any& userData) {
    if (!assetName.ends_with(".bytes")) return ParseText(content, userData);
    return ParseBytes({reinterpret_cast<const uint8_t*>(content.data()), content.size()}, userData);
}

template <class Source>
bool DataTableBase::ParseRow(Source source, const std::any& userData) {
    // The type of the source picks the ParseDataRow overload. Insert has to come after it, because
    // the row's id is known only once it is parsed.
    std::unique_ptr<DataRow> row = MakeRow();
    if (!row->ParseDataRow(source, userData)) return false;
    Insert(std::move(row));
    return true;
}

bool DataTableBase::ParseText(std::string_view text, const std::any& userData) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide a '#' at the start of the first line, or become part of
    // the first row.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = TakeTableLine(text);
        try {
            // Comment lines are skipped but counted, so the number reported is that of the line in
            // the file. A repeated id throws from Insert and ends in the catch below.
            if (line.starts_with('#') || ParseRow(line, userData)) continue;
            Log::Warning("Can not parse data row string '{}'.", line);
            mProblem = fmt::format("Line {} can not be read.", number);
        } catch (const std::exception& error) {
            Log::Warning("Can not parse data table string with exception '{}'.", error.what());
            mProblem = fmt::format("Line {}: {}", number, error.what());
        }
        return false;
    }
    return true;
}

bool DataTableBase::ParseBytes(std::span<const uint8_t> bytes, const std::any& userData) {
    for (int number = 1; !bytes.empty(); ++number) {
        try {
            // TakeTableRow shortens bytes, which is what ends the loop; even an empty row uses up
            // its length byte. Inside the try, a bad length is reported with its row's number.
            if (ParseRow(TakeTableRow(bytes), userData)) continue;
            mProblem = fmt::format("Row {} can not be read.", number);
        } catch (const std::exception& error) {
            mProblem = fmt::format("Row {}: {}", number, error.what());
        }
        Log::Warning("Can not parse data row bytes.");
        return false;
    }
    return true;
}

const DataRow* DataTableBase::FindRow(int id) const {
    const auto found = mById.find(id);
    return found != mById.end() ? found->second.get() : nullptr;
}

void DataTableBase::Insert(std::unique_ptr<DataRow> row) {
    const int id = row->Id();
    // For a taken id the map is left as it was, so the first row with that id stays.
    const auto [place, added] = mById.try_emplace(id, std::move(row));
    if (!added) throw AppError(fmt::format("The id {} is used twice.", id));
    // The map owns the row through a pointer, so the address passed on here stays good as the map
    // grows.
    OnRowAdded(*place->second);
}

}  // namespace App
