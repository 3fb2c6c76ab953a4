/*
 * Turns a dictionary's text into entries of the LocalizationComponent that passed itself in, one
 * line at a time through AddEntry. The first line without a tab or with a refused key ends the
 * read, so the lines after it are not looked at.
 */
#include "app/localization/DefaultLocalizationHelper.h"

#include "app/localization/LocalizationComponent.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(DefaultLocalizationHelper);

Language DefaultLocalizationHelper::SystemLanguage() const {
    // The name must match an enumerator's spelling exactly, so a difference in case alone already
    // gives Unspecified.
    return ParseLanguage(Device().systemLanguage).value_or(Language::Unspecified);
}

bool DefaultLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                                          const std::any& /*userData*/) {
    for (const std::string_view line : Split(dictionaryString, "\r\n")) {
        if (line.empty() || line.starts_with('#')) continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            Log::Warning("The dictionary line '{}' has no text.", line);
            return false;
        }
        // Only the first tab divides the line, so a text may hold tabs of its own. For "ok", a tab
        // and "Yes", tab is 2: the key is the first two characters and the text starts at 3.
        if (!AddEntry(localization, line.substr(0, tab), line.substr(tab + 1))) return false;
    }
    return true;
}

bool DefaultLocalizationHelper::AddEntry(LocalizationComponent& localization, std::string_view key,
                                         std::string_view value) {
    if (localization.AddRawString(key, value)) return true;
    Log::Warning("Can not add raw string with key '{}' which may be invalid or duplicate.", key);
    return false;
}

}  // namespace App
