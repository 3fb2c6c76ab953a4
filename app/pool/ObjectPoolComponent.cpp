/*
 * Keeps idle instances in the order they were put back: Unspawn appends, Spawn searches from the
 * end, and Trim destroys from the front.
 */
#include "app/pool/ObjectPoolComponent.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(ObjectPoolComponent);

Node* ObjectPool::Spawn(std::string_view assetName) {
    for (auto idle = mIdle.end(); idle != mIdle.begin();) {
        Node* instance = (--idle)->instance.Get();
        // The entry of an instance that died while idle is passed over here and stays until the
        // next Trim.
        if (!instance || idle->assetName != assetName) continue;
        mIdle.erase(idle);
        return instance;
    }
    return nullptr;
}

void ObjectPool::Unspawn(std::string assetName, Node& instance) {
    mIdle.push_back({std::move(assetName), instance});
    Trim(kCapacity);
}

void ObjectPool::Trim(size_t count) {
    // Dead entries go first, so that they do not count: with 65 entries of which one is dead, a
    // Trim to 64 destroys nothing.
    std::erase_if(mIdle, [](const Idle& idle) { return !idle.instance; });
    while (mIdle.size() > count) {
        const Handle<Node> oldest = mIdle.front().instance;
        mIdle.erase(mIdle.begin());
        if (oldest) oldest->Destroy();
    }
}

void ObjectPoolComponent::ReleaseAllUnused() {
    for (auto& [name, pool] : mPools) pool.ReleaseAllUnused();
}

}  // namespace App
