#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Manager.h"
#include "app/setting/SettingHelperBase.h"

namespace App {

/// The settings store: named values that outlast the run. They are loaded when the component is created, and are sure
/// to be on disk only after Save.
class SettingComponent : public Manager {
public:
    int Count() const { return mHelper->Count(); }
    bool Save() { return mHelper->Save(); }
    /// Starts to write within this frame, and need not wait for the disk.
    void SaveSoon() { mHelper->SaveSoon(); }

    std::optional<std::vector<std::string>> GetAllSettingNames() const { return mHelper->GetAllSettingNames(); }
    void GetAllSettingNames(std::vector<std::string>& results) const;
    bool HasSetting(std::string_view name) const;
    bool RemoveSetting(std::string_view name);
    void RemoveAllSettings() { mHelper->RemoveAllSettings(); }

    /// A bool is stored as the int 1 or 0.
    bool GetBool(std::string_view name, bool defaultValue = false) const { return GetInt(name, defaultValue) != 0; }
    void SetBool(std::string_view name, bool value) { SetInt(name, value); }
    int GetInt(std::string_view name, int defaultValue = 0) const;
    void SetInt(std::string_view name, int value);
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    void SetFloat(std::string_view name, float value);
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;
    void SetString(std::string_view name, std::string_view value);
    /// A setting of any type as text; no value when it is absent.
    std::optional<std::string> GetText(std::string_view name) const;

    /// The record stored as JSON, or `defaultObj` when the setting is absent. Throws an Engine::FieldError when the
    /// text cannot be read.
    template <class T>
    T GetObject(std::string_view name, T defaultObj = T()) const {
        if (!HasSetting(name)) return defaultObj;
        return Engine::FromJson<T>(GetString(name), mHelper->ObjectStyle());
    }

    /// Fills `object` from the stored record. `object` holds what a new player has, and a member that the record
    /// lacks keeps it. False when there is no record, or when it cannot be read at all (see Engine::MendFromJson):
    /// its text is then moved to the setting of that name plus kUnreadableSuffix, with a warning, and `object` is
    /// left as it was. A record that is read with damaged members is taken without them: the warning names them,
    /// its text is kept under the name plus kDamagedSuffix, and the mended record is stored in its place.
    template <class T>
    bool RestoreObject(std::string_view name, T& object) {
        if (!HasSetting(name)) return false;
        T stored = object;
        Engine::FieldMends mends;
        try {
            mends = Engine::MendFromJson(GetString(name), stored, mHelper->ObjectStyle());
        } catch (const Engine::FieldError& error) {
            SetAside(name, error.what());
            return false;
        }
        object = std::move(stored);
        if (!mends.empty()) {
            KeepMended(name, mends);
            SetObject(name, object);
        }
        return true;
    }

    template <class T>
    void SetObject(std::string_view name, const T& object) {
        SetString(name, Engine::ToJson(object, mHelper->ObjectStyle()));
    }

    void ListFields(Engine::Fields& fields) override;

    static constexpr std::string_view kUnreadableSuffix = ".Unreadable";
    static constexpr std::string_view kDamagedSuffix = ".Damaged";
    /// How many texts of one record are kept aside under each suffix, the latest under the suffix alone and the
    /// older ones under the suffix and 2, 3...
    static constexpr int kCopiesKept = 3;

protected:
    void OnCreate() override;
    void OnShutdown() override;

private:
    void SetAside(std::string_view name, std::string_view problem);
    void KeepMended(std::string_view name, const Engine::FieldMends& mends);
    /// Copies the record's text to the first name of the suffix, moving older copies along. Gives that name.
    std::string KeepCopy(std::string_view name, std::string_view suffix);

    std::string mHelperName;
    Engine::Handle<SettingHelperBase> mHelper;
};

}  // namespace App
