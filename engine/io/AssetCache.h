#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/io/Asset.h"

namespace Engine {

/// The assets that this run has read. Assets::Load fills it.
struct AssetCache {
    /// Every later load reads its file again. Whoever holds an old asset keeps it.
    static void ForgetAll() { PerRun<AssetCache>().byPath.clear(); }

    std::unordered_map<std::string, std::shared_ptr<Asset>> byPath;
};

}  // namespace Engine
