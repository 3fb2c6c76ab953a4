#pragma once

#include <any>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/core/Manager.h"
#include "app/event/EventArgs.h"
#include "app/localization/Language.h"

namespace App {

class DefaultLocalizationHelper;

struct LoadDictionarySuccessEventArgs : TypedEventArgs<LoadDictionarySuccessEventArgs> {
    std::string DictionaryAssetName;
    std::any UserData;
};

struct LoadDictionaryFailureEventArgs : TypedEventArgs<LoadDictionaryFailureEventArgs> {
    std::string DictionaryAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

/// The texts of the current language, by key.
class LocalizationComponent : public Manager {
public:
    Language GetLanguage() const { return mLanguage; }
    /// Loads nothing: the texts stay until they are removed.
    void SetLanguage(Language language) { mLanguage = language; }
    Language SystemLanguage() const;

    /// A missing key gets one warning and stands in for its text, so that the gap shows on the screen.
    const std::string& GetString(std::string_view key) const;
    bool HasRawString(std::string_view key) const { return mStrings.contains(key); }
    /// False when the key is empty or taken.
    bool AddRawString(std::string_view key, std::string_view value);
    void RemoveAllRawStrings() { mStrings.clear(); }

    /// Adds the entries of a dictionary's text, as the helper reads it.
    bool ParseData(std::string_view dictionaryString, const std::any& userData = {});
    /// Loads and parses a dictionary file, and fires one of the two events above.
    void ReadData(const std::string& dictionaryAssetName, std::any userData = {});

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void FireFailure(std::string assetName, std::string errorMessage, std::any userData);

    std::string mHelperName = "DefaultLocalizationHelper";
    Engine::Handle<DefaultLocalizationHelper> mHelper;
    Language mLanguage = Language::English;
    std::map<std::string, std::string, std::less<>> mStrings;
    mutable std::set<std::string, std::less<>> mMissingKeys;
};

}  // namespace App
