/*
 * Keeps settings as text in a sorted map and moves the whole map to and from a JSON file. Setters
 * change memory only, so a change lasts beyond the run only after Save. Numbers are turned into
 * text on the way in and parsed on the way out. Load replaces the map only once a file has been
 * read and its version accepted.
 */
#include "framework/core/settings/DefaultSettingHelper.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SafeFile.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(DefaultSettingHelper);
ENGINE_COMPONENT(DefaultSettingJsonHelper);

namespace {

// Written by Save and demanded by Load: a new number makes the files already stored unreadable.
constexpr int kSettingsFileVersion = 0;

struct SettingsFile {
    // Optional, so that a file without a version differs from one with version 0 and is refused.
    std::optional<int> version;
    std::map<std::string, std::string> settings;

    void ListFields(Fields& fields) {
        fields("version", version);
        fields("settings", settings);
    }
};

}  // namespace

std::string DefaultSettingHelper::FilePath() {
    return fmt::format("{}/{}", Files::kPersistentDataPath, SettingFileName);
}

bool DefaultSettingHelper::Load() {
    return SafeFile(FilePath()).Load([this](const std::string& content) {
        try {
            auto file = FromJson<SettingsFile>(content);
            if (file.version != kSettingsFileVersion) throw FieldError("the file's version is unknown");
            m_Settings = std::move(file.settings);
        } catch (const FieldError& error) {
            Log::Warning("Load settings failure with exception '{}'.", error.what());
            // Thrown on after logging, so that SafeFile learns that this content is of no use.
            throw;
        }
    });
}

bool DefaultSettingHelper::Save() {
    try {
        SafeFile(FilePath()).Save(ToJson(SettingsFile{kSettingsFileVersion, m_Settings}));
        // Failures do not leave this method as exceptions derived from std::exception; the caller
        // has to look at the result.
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Save settings failure with exception '{}'.", error.what());
        return false;
    }
}

// In the map's sorted order; an empty list, not nullopt, when there are no settings.
std::optional<std::vector<std::string>> DefaultSettingHelper::GetAllSettingNames() const {
    std::vector<std::string> names;
    for (const auto& setting : m_Settings) names.push_back(setting.first);
    return names;
}

// Text that does not parse as an int gives the default, without a warning.
int DefaultSettingHelper::GetInt(const std::string& name, int defaultValue) const {
    return ParseNumber<int>(GetString(name, "")).value_or(defaultValue);
}

void DefaultSettingHelper::SetInt(const std::string& name, int value) {
    SetString(name, std::to_string(value));
}

float DefaultSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
    return ParseNumber<float>(GetString(name, "")).value_or(defaultValue);
}

void DefaultSettingHelper::SetFloat(const std::string& name, float value) {
    // Gives the shortest text that reads back as the same float: 0.1 becomes "0.1", where
    // std::to_string would write "0.100000".
    SetString(name, fmt::format("{}", value));
}

std::string DefaultSettingHelper::GetString(const std::string& name, const std::string& defaultValue) const {
    return GetText(name).value_or(defaultValue);
}

// Lets a caller tell a missing setting from one whose text is empty.
std::optional<std::string> DefaultSettingHelper::GetText(const std::string& name) const {
    const auto setting = m_Settings.find(name);
    return setting != m_Settings.end() ? std::optional(setting->second) : std::nullopt;
}

}  // namespace KF
