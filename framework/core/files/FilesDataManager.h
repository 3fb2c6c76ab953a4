#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/KFInstance.h"

namespace KF {

/// Text files that grow by a line at a time.
class FilesDataManager : public KFInstance<FilesDataManager> {
public:
    /// Where a packaged file would be found on a phone; nothing reads either.
    static constexpr std::string_view PathURL = "jar:file://Assets!/assets/";
    const std::string filepath = std::string(PathURL) + "/my.xml";

    /// In the persistent data folder.
    void CreateFile(std::string_view name, std::string_view info);
    /// Appends one line, to a new file if need be.
    void CreateFile(std::string_view path, std::string_view name, std::string_view info);
    /// No value when the file cannot be read.
    std::optional<std::vector<std::string>> LoadFile(std::string_view path, std::string_view name);
    void DeleteFile(std::string_view path, std::string_view name);
};

}  // namespace KF
