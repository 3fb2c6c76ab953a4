/*
 * Declares the localisation helper for XML dictionaries, which replaces the parsing step and
 * leaves the rest to the default helper.
 */
#pragma once

#include "app/localization/DefaultLocalizationHelper.h"

namespace KF::Main {

/// Reads <Dictionaries><Dictionary Language="..."><String Key="..." Value="..."/>.
class XmlLocalizationHelper : public App::DefaultLocalizationHelper {
public:
    bool ParseData(App::LocalizationComponent& localization, std::string_view dictionaryString,
                   const std::any& userData) override;
};

}  // namespace KF::Main
