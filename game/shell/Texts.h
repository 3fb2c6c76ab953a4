#pragma once

#include <string>
#include <string_view>

#include "framework/core/text/KFString.h"

namespace KF::Main {

/// The dictionary's text for a key.
const std::string& Localized(std::string_view key);

/// The same, with its "{0}" placeholders filled in.
template <class First, class... Rest>
std::string Localized(std::string_view key, const First& first, const Rest&... rest) {
    return KFString::Format(Localized(key), first, rest...);
}

}  // namespace KF::Main
