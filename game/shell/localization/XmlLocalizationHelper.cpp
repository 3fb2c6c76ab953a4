/*
 * Loads the current language's texts from an XML dictionary. It takes the sections whose Language
 * matches and adds their strings in document order, stopping at the first that AddEntry refuses.
 * Broken XML, another root or a missing attribute ends in a warning and false; entries added
 * before that are not taken back here.
 */
#include "game/shell/localization/XmlLocalizationHelper.h"

#include <pugixml.hpp>

#include "app/localization/LocalizationComponent.h"
#include "engine/core/Log.h"

namespace KF::Main {
namespace {

// Tells a missing attribute, which throws, from an empty one, which gives "". The view points into
// the parsed document and is valid only while that lives.
std::string_view RequiredAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw std::runtime_error(fmt::format("a {} has no {}", element.name(), name));
    return attribute.value();
}

}  // namespace

ENGINE_COMPONENT(XmlLocalizationHelper);

bool XmlLocalizationHelper::ParseData(App::LocalizationComponent& localization, std::string_view dictionaryString,
                                      const std::any& /*userData*/) {
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(dictionaryString.data(), dictionaryString.size());
        if (!parsed) throw std::runtime_error(parsed.description());
        const pugi::xml_node root = document.child("Dictionaries");
        if (!root) throw std::runtime_error("the root is not Dictionaries");

        for (const pugi::xml_node dictionary : root.children("Dictionary")) {
            // A section for another language needs its Language attribute too, or the parse ends
            // here.
            if (RequiredAttribute(dictionary, "Language") != App::LanguageName(localization.GetLanguage())) continue;
            for (const pugi::xml_node entry : dictionary.children("String")) {
                if (!AddEntry(localization, RequiredAttribute(entry, "Key"), RequiredAttribute(entry, "Value")))
                    return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("Can not parse dictionary data with exception '{0}'.", error.what());
        return false;
    }
}

}  // namespace KF::Main
