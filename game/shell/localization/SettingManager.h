#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/localization/LocalizationComponent.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/KFInstance.h"

namespace KF::Main {

/// The languages that the player may choose from, and the loading of another dictionary.
class SettingManager : public KFInstance<SettingManager> {
public:
    void InitData() override;

    /// True for a language that is not offered.
    bool IsFilter(App::Language language) const;
    /// Replaces every text by those of the current language's dictionary of that name.
    void LoadDictionary(std::string_view dictionaryName);

    std::vector<App::Language> LanguageFitter{App::Language::English};
    Engine::OrderedMap<App::Language, std::string> lanauages{{App::Language::English, "English"}};

private:
    void OnLoadDictionaryFailure(const App::LoadDictionaryFailureEventArgs& event);
};

}  // namespace KF::Main
