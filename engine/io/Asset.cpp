/*
 * Names assets after their files and keeps one shared instance for each path in the run's
 * AssetCache, so a path is read only when it is not there.
 */
#include "engine/io/Asset.h"

#include <filesystem>

#include "engine/io/AssetCache.h"
#include "engine/io/Files.h"

namespace Engine {

std::string Assets::NameOf(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

std::shared_ptr<Asset> Assets::Cached(const std::string& path, const std::function<std::shared_ptr<Asset>()>& read) {
    auto& cache = PerRun<AssetCache>().byPath;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<Asset> asset;
    try {
        asset = read();
    } catch (const AssetError& error) {
        if (!error.File().empty()) throw;
        throw AssetError(error.what(), path);
    } catch (const FileError& error) {
        throw AssetError(error.what(), path);
    }
    // Not reached when the read throws, so a failed path is read again next time. The path is
    // looked up afresh because `read` may load other assets, which can invalidate iterators.
    cache[path] = asset;
    return asset;
}

bool Assets::IsLoaded(const std::string& path) {
    return PerRun<AssetCache>().byPath.contains(path);
}

void Assets::Forget(const std::string& path) {
    PerRun<AssetCache>().byPath.erase(path);
}

}  // namespace Engine
