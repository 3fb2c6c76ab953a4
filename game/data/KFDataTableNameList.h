#pragma once

#include <array>
#include <string_view>

namespace KF::Main {

/// The tables that the preload reads, in order.
struct KFDataTableNameList {
    static constexpr std::array<std::string_view, 14> DataTableNames = {
        "AdInfo",     "BotNameInfo", "CardInfo",     "EntityInfo", "LevelInfo", "MissionInfo",    "RealPersonInfo",
        "RecordInfo", "RoomInfo",    "RouletteInfo", "ShopInfo",   "SoundInfo", "StatisticsInfo", "UIFormInfo"};
};

}  // namespace KF::Main
