#pragma once

#include <map>
#include <string>

#include "app/setting/SettingHelperBase.h"

namespace KF {

/// A settings back end that keeps every value as text, and writes them all to one file on Save.
class DefaultSettingHelper : public App::SettingHelperBase {
public:
    static constexpr std::string_view SettingFileName = "settings.json";

    static std::string FilePath();

    int Count() const override { return static_cast<int>(m_Settings.size()); }
    /// A file that cannot be read is set aside, so that no Save destroys it, and the one before it is tried.
    bool Load() override;
    bool Save() override;

    std::optional<std::vector<std::string>> GetAllSettingNames() const override;
    bool HasSetting(const std::string& name) const override { return m_Settings.contains(name); }
    bool RemoveSetting(const std::string& name) override { return m_Settings.erase(name) > 0; }
    void RemoveAllSettings() override { m_Settings.clear(); }

    int GetInt(const std::string& name, int defaultValue) const override;
    void SetInt(const std::string& name, int value) override;
    float GetFloat(const std::string& name, float defaultValue) const override;
    void SetFloat(const std::string& name, float value) override;
    std::string GetString(const std::string& name, const std::string& defaultValue) const override;
    void SetString(const std::string& name, const std::string& value) override { m_Settings[name] = value; }
    std::optional<std::string> GetText(const std::string& name) const override;

private:
    std::map<std::string, std::string> m_Settings;
};

/// As DefaultSettingHelper, with records written by the object mapper.
class DefaultSettingJsonHelper : public DefaultSettingHelper {
public:
    Engine::JsonStyle ObjectStyle() const override { return Engine::JsonStyle::Mapper; }
};

}  // namespace KF
