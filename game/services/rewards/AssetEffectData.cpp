/*
 * Prepares one burst of coins, taking a start or end that was not given from the anchors of
 * AssetEffectManager.
 */
#include "game/services/rewards/AssetEffectData.h"

#include "engine/scene/Node.h"
#include "game/services/rewards/AssetEffectManager.h"

using namespace Engine;

namespace KF::Main {
namespace {

Vec3 PositionOrAnchor(Vec3 position, const Handle<Node>& anchor) {
    // Compares the squared length, so anything shorter than 0.00001 counts as not given. Without
    // an anchor either, the origin is used.
    const bool isGiven = position.x * position.x + position.y * position.y + position.z * position.z >= 1e-10f;
    if (isGiven) return position;
    return anchor ? anchor->GetTransform().Position() : Vec3(0);
}

}  // namespace

AssetEffectData::AssetEffectData(Main::AssetEffectType type, int64_t amount, int requestId,
                                 std::function<void()> complete, Vec3 start, Vec3 end, bool isShowTopNode,
                                 bool formBigShop)
    : Complete(std::move(complete)),
      AssetEffectType(type),
      AssetRequstId(requestId),
      IsShowTopNode(isShowTopNode),
      FormBigShop(formBigShop) {
    const AssetEffectManager& anchors = AssetEffectManager::Instance();
    Start = PositionOrAnchor(start, anchors.StartTransform);
    // The anchor is read once, here; if it moves later, the burst keeps the old target.
    End = PositionOrAnchor(end, formBigShop ? anchors.EndTransform_ShopGold : anchors.EndTransform_Gold);
    // An amount of 10000 gives 6 coins, 10001 gives 8.
    CoinCount(amount);
}

}  // namespace KF::Main
