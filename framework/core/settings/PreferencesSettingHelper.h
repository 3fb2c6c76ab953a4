#pragma once

#include "app/setting/SettingHelperBase.h"

namespace KF {

/// A settings back end over the engine's preferences, which reach the disk by themselves soon after each change.
class PreferencesSettingHelper : public App::SettingHelperBase {
public:
    int Count() const override { return -1; }
    bool Load() override { return true; }
    bool Save() override;
    void SaveSoon() override;

    std::optional<std::vector<std::string>> GetAllSettingNames() const override;
    bool HasSetting(const std::string& name) const override;
    bool RemoveSetting(const std::string& name) override;
    void RemoveAllSettings() override;

    int GetInt(const std::string& name, int defaultValue) const override;
    void SetInt(const std::string& name, int value) override;
    float GetFloat(const std::string& name, float defaultValue) const override;
    void SetFloat(const std::string& name, float value) override;
    std::string GetString(const std::string& name, const std::string& defaultValue) const override;
    void SetString(const std::string& name, const std::string& value) override;
    std::optional<std::string> GetText(const std::string& name) const override;
};

/// As PreferencesSettingHelper, with records written by the object mapper.
class PreferencesSettingJsonHelper : public PreferencesSettingHelper {
public:
    Engine::JsonStyle ObjectStyle() const override { return Engine::JsonStyle::Mapper; }
};

}  // namespace KF
