#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace KF::Main {

enum class AssetEffectType { Gold = 0 };

/// One burst of flying coins. The effect form is opened with it, by value.
struct AssetEffectData {
    /// Positions are in the world. A zero one stands for the anchor that AssetEffectManager holds.
    AssetEffectData(Main::AssetEffectType type, int64_t amount, int requestId, std::function<void()> complete,
                    Engine::Vec3 start, Engine::Vec3 end, bool isShowTopNode, bool formBigShop);

    void CoinCount(int64_t amount) { Count = amount > 10000 ? 8 : 6; }

    int Count = 0;
    Engine::Vec3 Start;
    Engine::Vec3 End;
    float EndScale = 1;
    /// The flight of one coin, in seconds.
    float Duration = 0.35f;
    Engine::Vec3 EulerAngles{0};
    /// Called when the last coin lands.
    std::function<void()> Complete;
    Main::AssetEffectType AssetEffectType;
    int AssetRequstId;
    /// Asks the home screen to lift its gold counter over the effect.
    bool IsShowTopNode;
    bool FormBigShop;
};

}  // namespace KF::Main
