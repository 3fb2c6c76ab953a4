/*
 * Maps the device's language name to one of the game's languages, and loads the current language's
 * texts from a JSON list. Objects for other languages are skipped, and each member of a matching
 * one becomes an entry. A malformed document ends in a warning and false; entries added before the
 * fault are not taken back here.
 */
#include "game/shell/localization/LocalizationJsonHelper.h"

#include <nlohmann/json.hpp>

#include "app/localization/LocalizationComponent.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/fields/Json.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(LocalizationJsonHelper);

App::Language LocalizationJsonHelper::SystemLanguage() const {
    const std::string& name = Device().systemLanguage;
    // These two names do not say which variant is meant, so one is chosen here. Below, a name that
    // ParseLanguage does not know becomes English.
    if (name == "Chinese") return App::Language::ChineseSimplified;
    if (name == "Portuguese") return App::Language::PortuguesePortugal;
    if (name == "Unknown") return App::Language::Unspecified;
    return App::ParseLanguage(name).value_or(App::Language::English);
}

bool LocalizationJsonHelper::ParseData(App::LocalizationComponent& localization, std::string_view dictionaryString,
                                       const std::any& /*userData*/) {
    const std::string language(App::LanguageName(localization.GetLanguage()));
    try {
        const Json document = ParseJson(dictionaryString);
        // A null document passes and loads nothing, since a loop over it makes no steps.
        if (!document.is_null() && !document.is_array()) throw FieldError("a list of dictionaries was expected");
        for (const Json& dictionary : document) {
            // at() throws when an object has no "Language", which fails the whole parse.
            if (dictionary.at("Language") != language) continue;
            for (const auto& entry : dictionary.items()) {
                const Json& value = entry.value();
                // A number or a nested value is kept as its JSON text: 5 becomes "5".
                const std::string text = value.is_string() ? value.get<std::string>() : DumpJson(value);
                if (entry.key() != "Language" && !AddEntry(localization, entry.key(), text)) return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Can not parse dictionary data with exception '{0}'.", error.what());
        return false;
    }
}

}  // namespace KF::Main
