#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Bake {

/// A fault in a source file. The message starts "file:line: ", the form that editors jump to.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}

    SourceError(const std::filesystem::path& file, int line, const std::string& problem)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem) {}
};

}  // namespace Bake
