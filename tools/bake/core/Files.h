#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const Path& file, std::string_view bytes);

/// The files under `folder` at any depth, sorted, without hidden ones. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// The folders directly in `folder`, sorted. A missing folder has none.
std::vector<Path> ListFolders(const Path& folder);

}  // namespace Bake
