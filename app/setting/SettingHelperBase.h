#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/fields/Json.h"
#include "engine/scene/Component.h"

namespace App {

/// Where the settings store keeps its values. The scene names the back end, and SettingComponent makes it.
class SettingHelperBase : public Engine::Component {
public:
    /// -1 when the back end cannot tell.
    virtual int Count() const = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    /// A back end that can write in the background does not hold up the frame for it.
    virtual void SaveSoon() { Save(); }

    /// No value when the back end cannot list them.
    virtual std::optional<std::vector<std::string>> GetAllSettingNames() const = 0;
    virtual bool HasSetting(const std::string& name) const = 0;
    /// False when there was no such setting.
    virtual bool RemoveSetting(const std::string& name) = 0;
    virtual void RemoveAllSettings() = 0;

    virtual int GetInt(const std::string& name, int defaultValue) const = 0;
    virtual void SetInt(const std::string& name, int value) = 0;
    virtual float GetFloat(const std::string& name, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& name, float value) = 0;
    virtual std::string GetString(const std::string& name, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& name, const std::string& value) = 0;
    /// A setting of any type as text.
    virtual std::optional<std::string> GetText(const std::string& name) const = 0;

    /// How records are turned into text.
    virtual Engine::JsonStyle ObjectStyle() const { return Engine::JsonStyle::Utility; }
};

}  // namespace App
