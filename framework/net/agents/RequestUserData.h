#pragma once

#include <any>
#include <string>

namespace KF {

/// A text entry of a request's user data, when that is a std::string that holds a JSON object; otherwise empty.
std::string UserDataEntry(const std::any& userData, const char* key);

}  // namespace KF
