#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace App {
class DataTableBase;
class DataTableComponent;
}  // namespace App

/// Loads the game's tables by name, and reads the text forms of the engine's value types.
namespace KF::Main::DataTableExtension {

constexpr std::string_view DataRowClassPrefixName = "KF.Main.KF";
constexpr std::string_view DataSplitSeparators = "\t";
constexpr std::string_view DataTrimSeparators = "\"";

/// "RoomInfo" makes the unnamed table of KFRoomInfo, and "RoomInfo_Extra" one named "Extra". Null, with a warning,
/// when the name is no row class's.
App::DataTableBase* CreateDataTable(App::DataTableComponent& dataTableComponent, std::string_view dataTableName);
/// Creates the table and reads it. `userData` comes back in the event that tells how the load went.
void LoadDataTable(App::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                   const std::string& dataTableAssetName, std::any userData);

// Each takes numbers separated by commas, and throws when one is missing or malformed.
Engine::Color32 ParseColor32(std::string_view value);
Engine::Color ParseColor(std::string_view value);
/// Written as x, y, z, w.
Engine::Quat ParseQuaternion(std::string_view value);
Engine::Rect ParseRect(std::string_view value);
Engine::Vec2 ParseVector2(std::string_view value);
Engine::Vec3 ParseVector3(std::string_view value);
Engine::Vec4 ParseVector4(std::string_view value);

}  // namespace KF::Main::DataTableExtension
