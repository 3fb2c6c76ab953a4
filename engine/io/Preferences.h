#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's key-value store, one file under the data directory. A change reaches the disk soon afterwards without
/// stalling the frame. A key holds one value of one type; read as another type it gives the default.
namespace Engine::Preferences {

constexpr std::string_view kPath = "/files/preferences.json";

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view value);
/// The value of any type, as text.
std::optional<std::string> FindText(std::string_view key);

/// Returns when every change is on the disk. False, with a warning, when the disk refused; it is then tried again
/// later.
bool Flush();
/// Has the changes written in the background from the end of this frame, without the usual pause between two writes.
void FlushSoon();

/// For Runtime, once a frame.
void Update();

}  // namespace Engine::Preferences
