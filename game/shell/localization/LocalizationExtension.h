#pragma once

#include <any>
#include <string>

namespace KF::Main::LocalizationExtension {

/// `dictionaryName` is a whole asset path. The outcome arrives as one of the localisation component's events.
void LoadDictionary(const std::string& dictionaryName, std::any userData);

}  // namespace KF::Main::LocalizationExtension
