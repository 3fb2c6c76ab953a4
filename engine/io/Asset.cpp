#include "engine/io/Asset.h"

#include <filesystem>

#include "engine/io/AssetCache.h"

namespace Engine {

std::string Assets::NameOf(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

std::shared_ptr<Asset> Assets::Cached(const std::string& path, const std::function<std::shared_ptr<Asset>()>& read) {
    auto& cache = PerRun<AssetCache>().byPath;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<Asset> asset = read();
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
