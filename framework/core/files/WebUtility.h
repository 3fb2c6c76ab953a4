#pragma once

#include <string>
#include <string_view>

namespace KF {

/// Percent-encoding of the data in a URI.
class WebUtility {
public:
    /// Only letters, digits and "-._~" stay as they are.
    static std::string EscapeString(std::string_view s);
    /// A '%' without two hexadecimal digits stays as it is.
    static std::string UnescapeString(std::string_view s);
};

}  // namespace KF
