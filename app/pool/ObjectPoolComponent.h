#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Manager.h"

namespace App {

/// Instances of layouts that are not in use. They stay where they are in the scene; the pool only remembers them.
class ObjectPool {
public:
    static constexpr size_t kCapacity = 64;

    /// The instance of that asset that was put back last; null when none is idle.
    Engine::Node* Spawn(std::string_view assetName);
    /// Beyond the capacity, the instance that has been idle longest is destroyed.
    void Unspawn(std::string assetName, Engine::Node& instance);
    void ReleaseAllUnused() { Trim(0); }

private:
    struct Idle {
        std::string assetName;
        Engine::Handle<Engine::Node> instance;
    };

    void Trim(size_t count);

    std::vector<Idle> mIdle;
};

/// The pools in which the form and entity managers keep what they may show again.
class ObjectPoolComponent : public Manager {
public:
    /// Made on first use.
    ObjectPool& GetObjectPool(const std::string& name) { return mPools[name]; }
    void ReleaseAllUnused();

private:
    std::map<std::string, ObjectPool> mPools;
};

}  // namespace App
