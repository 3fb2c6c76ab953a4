#pragma once

#include "app/localization/DefaultLocalizationHelper.h"

namespace KF::Main {

/// Reads a JSON array of objects, each with a "Language" and that language's entries.
class LocalizationJsonHelper : public App::DefaultLocalizationHelper {
public:
    App::Language SystemLanguage() const override;
    bool ParseData(App::LocalizationComponent& localization, std::string_view dictionaryString,
                   const std::any& userData) override;
};

}  // namespace KF::Main
