/*
 * Joins path parts and swaps the root of a path between the asset form and the file layer's form.
 * Both conversions share ReplacePathRoot, which relies on Combine for the separator.
 */
#include "framework/core/files/EnginePathExtension.h"

#include <algorithm>

namespace KF {
namespace {

constexpr std::string_view kAssetPathRoot = "Assets";

// Cuts oldRoot off by its length alone, so the path must begin with it. The min keeps substr from
// throwing on a path shorter than the root.
std::string ReplacePathRoot(std::string_view path, std::string_view oldRoot, std::string_view newRoot) {
    return EnginePathExtension::Combine({newRoot, path.substr(std::min(oldRoot.size(), path.size()))});
}

}  // namespace

std::string EnginePathExtension::Combine(std::initializer_list<std::string_view> paths) {
    std::string joined;
    const std::string_view* previous = nullptr;
    for (const std::string_view& part : paths) {
        // {"a/", "/b"} gives "a/b": when both sides bring a '/', the right one is dropped. The
        // first part has no previous one and so gets no separator.
        const bool hasLeft = previous && previous->ends_with('/');
        const bool hasRight = part.starts_with('/');
        if (previous && !hasLeft && !hasRight) joined += '/';
        joined += part.substr(hasLeft && hasRight ? 1 : 0);
        previous = &part;
    }
    return joined;
}

std::string EnginePathExtension::Assets2SystemPath(std::string_view assetPath) {
    return ReplacePathRoot(assetPath, kAssetPathRoot, kDataPath);
}

std::string EnginePathExtension::System2AssetsPath(std::string_view systemPath) {
    return ReplacePathRoot(systemPath, kDataPath, kAssetPathRoot);
}

}  // namespace KF
