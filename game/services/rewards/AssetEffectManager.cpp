/*
 * Shows an asset effect by opening its form through UiManager, with the effect's data as the
 * form's user data. The overload with nodes reads both transforms' positions at the call and
 * forwards to the other one.
 */
#include "game/services/rewards/AssetEffectManager.h"

#include "engine/scene/Node.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void AssetEffectManager::ShowAssetEffect(AssetEffectData data) {
    UiManager::Instance().OpenForm(UIFormId::AssetEffectForm, std::move(data));
}

void AssetEffectManager::ShowAssetEffect(AssetEffectType type, int64_t amount, int requestId,
                                         std::function<void()> complete, Engine::Node& start, Engine::Node& end) {
    ShowAssetEffect(AssetEffectData(type, amount, requestId, std::move(complete), start.GetTransform().Position(),
                                    end.GetTransform().Position(), true, false));
}

}  // namespace KF::Main
