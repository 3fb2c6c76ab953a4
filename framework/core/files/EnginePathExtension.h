#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace KF {

class EnginePathExtension {
public:
    /// The packaged assets' folder, as the file layer knows it.
    static constexpr std::string_view kDataPath = "Assets";

    /// Puts one '/' between the parts, whether they bring none, one or two.
    static std::string Combine(std::initializer_list<std::string_view> paths);
    static std::string Assets2SystemPath(std::string_view assetPath);
    static std::string System2AssetsPath(std::string_view systemPath);
};

}  // namespace KF
