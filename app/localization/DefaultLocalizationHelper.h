#pragma once

#include <any>
#include <string_view>

#include "app/localization/Language.h"
#include "engine/scene/Component.h"

namespace App {

class LocalizationComponent;

/// Reads dictionary files for the localisation component; the scene may name a subclass instead. This one reads lines
/// of a key, a tab and a text, and skips those that are empty or start with '#'.
class DefaultLocalizationHelper : public Engine::Component {
public:
    /// The device's language; Unspecified when it is none that Language names.
    virtual Language SystemLanguage() const;
    /// False, after a warning, when the text cannot be read; the entries added until then stay.
    virtual bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                           const std::any& userData);

protected:
    /// False, after a warning, when the key is refused.
    static bool AddEntry(LocalizationComponent& localization, std::string_view key, std::string_view value);
};

}  // namespace App
