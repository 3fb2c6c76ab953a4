#pragma once

#include "engine/core/Handle.h"
#include "framework/core/KFInstance.h"
#include "game/services/rewards/AssetEffectData.h"

namespace Engine {
class Node;
}

namespace KF::Main {

/// Holds the gold counters that screens register while they are open, and sends coins flying to them.
class AssetEffectManager : public KFInstance<AssetEffectManager> {
public:
    static constexpr char AssetEffectTypeIconUrl_Gold[] = "Common_Item/icon_jinbi";

    void ShowAssetEffect(AssetEffectData data);
    void ShowAssetEffect(AssetEffectType type, int64_t amount, int requestId, std::function<void()> complete,
                         Engine::Node& start, Engine::Node& end);

    Engine::Handle<Engine::Node> StartTransform;
    Engine::Handle<Engine::Node> EndTransform_Gold;
    Engine::Handle<Engine::Node> EndTransform_ShopGold;
};

}  // namespace KF::Main
