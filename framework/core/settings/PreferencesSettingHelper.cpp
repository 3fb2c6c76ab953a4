/*
 * Passes settings straight to the engine's Preferences and keeps no copy of its own. Values
 * therefore go in with their own type, not as text, and objects of this class all work on the same
 * store. Writing out is a separate step, through Save or SaveSoon.
 */
#include "framework/core/settings/PreferencesSettingHelper.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(PreferencesSettingHelper);
ENGINE_COMPONENT(PreferencesSettingJsonHelper);

// The result is that of the flush, so a caller can learn that it failed.
bool PreferencesSettingHelper::Save() {
    return Preferences::Flush();
}

void PreferencesSettingHelper::SaveSoon() {
    Preferences::FlushSoon();
}

// Returns nullopt rather than an empty list, which would claim that there are no settings.
std::optional<std::vector<std::string>> PreferencesSettingHelper::GetAllSettingNames() const {
    Log::Warning("GetAllSettingNames is not supported.");
    return std::nullopt;
}

bool PreferencesSettingHelper::HasSetting(const std::string& name) const {
    return Preferences::HasKey(name);
}

bool PreferencesSettingHelper::RemoveSetting(const std::string& name) {
    // Looked up before deleting, because the result has to say whether there was anything to
    // remove.
    if (!HasSetting(name)) return false;
    Preferences::DeleteKey(name);
    return true;
}

// Takes no names, so it is not limited to settings that were made through this object.
void PreferencesSettingHelper::RemoveAllSettings() {
    Preferences::DeleteAll();
}

int PreferencesSettingHelper::GetInt(const std::string& name, int defaultValue) const {
    return Preferences::GetInt(name, defaultValue);
}

void PreferencesSettingHelper::SetInt(const std::string& name, int value) {
    Preferences::SetInt(name, value);
}

float PreferencesSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
    return Preferences::GetFloat(name, defaultValue);
}

void PreferencesSettingHelper::SetFloat(const std::string& name, float value) {
    Preferences::SetFloat(name, value);
}

std::string PreferencesSettingHelper::GetString(const std::string& name, const std::string& defaultValue) const {
    return Preferences::GetString(name, defaultValue);
}

void PreferencesSettingHelper::SetString(const std::string& name, const std::string& value) {
    Preferences::SetString(name, value);
}

// Has no default to fall back on: an absent result is left for the caller to handle.
std::optional<std::string> PreferencesSettingHelper::GetText(const std::string& name) const {
    return Preferences::FindText(name);
}

}  // namespace KF
