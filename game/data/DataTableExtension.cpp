/*
 * Turns a table name into a typed table, and comma-separated text into the engine's value types.
 * LoadDataTable goes through CreateDataTable, which splits the name, looks up a maker for the row
 * class and has it create the table in the component; only then does the read start. The Parse
 * functions share one list parser and differ in the count, the number type and the order in which
 * the pieces reach the result.
 */
#include "game/data/DataTableExtension.h"

#include <array>
#include <map>

#include "app/table/DataTableComponent.h"
#include "engine/core/Log.h"
#include "framework/core/text/Parse.h"
#include "game/data/rows/KFAdInfo.h"
#include "game/data/rows/KFBotNameInfo.h"
#include "game/data/rows/KFCardInfo.h"
#include "game/data/rows/KFEntityInfo.h"
#include "game/data/rows/KFLevelInfo.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/data/rows/KFRealPersonInfo.h"
#include "game/data/rows/KFRecordInfo.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/data/rows/KFRouletteInfo.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/data/rows/KFSoundInfo.h"
#include "game/data/rows/KFStatisticsInfo.h"
#include "game/data/rows/KFUIFormInfo.h"

using namespace Engine;

namespace KF::Main::DataTableExtension {
namespace {

constexpr int kTableLoadPriority = 100;

using TableMaker = App::DataTableBase& (*)(App::DataTableComponent& tables, std::string name);

// Gives each row class a plain function of one signature, so that a class picked by text at run
// time can still reach the CreateDataTable<Row> template.
template <class Row>
App::DataTableBase& MakeTableOf(App::DataTableComponent& tables, std::string name) {
    return tables.CreateDataTable<Row>(std::move(name));
}

// The keys are row names without the KF prefix, matched exactly. A new row class needs an entry
// here before its table can be created by name; an unlisted name gives null, which CreateDataTable
// reports.
TableMaker FindTableMaker(std::string_view rowName) {
    static const std::map<std::string_view, TableMaker> kMakers = {
        {"AdInfo", MakeTableOf<KFAdInfo>},
        {"BotNameInfo", MakeTableOf<KFBotNameInfo>},
        {"CardInfo", MakeTableOf<KFCardInfo>},
        {"EntityInfo", MakeTableOf<KFEntityInfo>},
        {"LevelInfo", MakeTableOf<KFLevelInfo>},
        {"MissionInfo", MakeTableOf<KFMissionInfo>},
        {"RealPersonInfo", MakeTableOf<KFRealPersonInfo>},
        {"RecordInfo", MakeTableOf<KFRecordInfo>},
        {"RoomInfo", MakeTableOf<KFRoomInfo>},
        {"RouletteInfo", MakeTableOf<KFRouletteInfo>},
        {"ShopInfo", MakeTableOf<KFShopInfo>},
        {"SoundInfo", MakeTableOf<KFSoundInfo>},
        {"StatisticsInfo", MakeTableOf<KFStatisticsInfo>},
        {"UIFormInfo", MakeTableOf<KFUIFormInfo>},
    };
    const auto maker = kMakers.find(rowName);
    return maker == kMakers.end() ? nullptr : maker->second;
}

// Reads the first Count pieces and ignores any beyond them. A short list throws through at():
// "1,2" read as three numbers fails at index 2.
template <class T, size_t Count>
std::array<T, Count> ParseCommaList(std::string_view value) {
    const std::vector<std::string_view> pieces = Split(value, ",");
    std::array<T, Count> numbers;
    for (size_t i = 0; i < Count; ++i) numbers[i] = Parse<T>(pieces.at(i));
    return numbers;
}

}  // namespace

App::DataTableBase* CreateDataTable(App::DataTableComponent& dataTableComponent, std::string_view dataTableName) {
    const std::vector<std::string_view> pieces = Split(dataTableName, "_");
    // "RoomInfo_Extra" has two pieces and passes, while "RoomInfo_Extra_1" has three and is
    // refused. The empty name also ends here, before pieces[0] is read.
    if (dataTableName.empty() || pieces.size() > 2) {
        Log::Warning("Data table name is invalid.");
        return nullptr;
    }
    const TableMaker makeTable = FindTableMaker(pieces[0]);
    if (!makeTable) {
        // The prefix serves only this message; the lookup used the bare name.
        Log::Warning("Can not get data row type with class name '{}{}'.", DataRowClassPrefixName, pieces[0]);
        return nullptr;
    }
    return &makeTable(dataTableComponent, std::string(pieces.size() > 1 ? pieces[1] : ""));
}

void LoadDataTable(App::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                   const std::string& dataTableAssetName, std::any userData) {
    // A name that makes no table ends here: no read starts, and userData is dropped.
    if (App::DataTableBase* table = CreateDataTable(dataTableComponent, dataTableName)) {
        table->ReadData(dataTableAssetName, kTableLoadPriority, std::move(userData));
    }
}

Color32 ParseColor32(std::string_view value) {
    // Channels are whole numbers that fit a byte, as in "255,0,0,128"; ParseColor takes floats
    // instead.
    const auto [r, g, b, a] = ParseCommaList<uint8_t, 4>(value);
    return {r, g, b, a};
}

Color ParseColor(std::string_view value) {
    const auto [r, g, b, a] = ParseCommaList<float, 4>(value);
    return {r, g, b, a};
}

Quat ParseQuaternion(std::string_view value) {
    const auto [x, y, z, w] = ParseCommaList<float, 4>(value);
    // The text has w last and Quat takes it first, so "0,0,0,1" gives {1, 0, 0, 0}.
    return {w, x, y, z};
}

Rect ParseRect(std::string_view value) {
    const auto [x, y, width, height] = ParseCommaList<float, 4>(value);
    return {x, y, width, height};
}

Vec2 ParseVector2(std::string_view value) {
    const auto [x, y] = ParseCommaList<float, 2>(value);
    return {x, y};
}

Vec3 ParseVector3(std::string_view value) {
    const auto [x, y, z] = ParseCommaList<float, 3>(value);
    return {x, y, z};
}

Vec4 ParseVector4(std::string_view value) {
    const auto [x, y, z, w] = ParseCommaList<float, 4>(value);
    return {x, y, z, w};
}

}  // namespace KF::Main::DataTableExtension
