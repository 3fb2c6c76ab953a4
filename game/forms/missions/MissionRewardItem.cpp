/*
 * Shows one reward of a mission as an icon, an amount and a collected mark; SetData and SetState
 * can be called independently.
 */
#include "game/forms/missions/MissionRewardItem.h"

#include "framework/core/text/KFString.h"
#include "framework/ui/UIUtils.h"
#include "game/services/missions/MissionData.h"
#include "game/services/rewards/RewardData.h"

namespace KF::Main {

using namespace Engine;

MissionRewardItem::MissionRewardItem(Node& root)
    : transform(root), Icon(root.At<Image>("Icon")), Des(root.At<Text>("Des")), CollectMark(root.At("CollectMark")) {}

void MissionRewardItem::SetData(int kind, int amount) {
    const bool isBonus = kind == RewardKind::kGoldBonus || kind == RewardKind::kExpBonus;
    if (!isBonus && kind != RewardKind::kGold) return;
    // Bonuses are in hundredths of a percent, so 250 reads "+2.50%", while gold shows its plain
    // count.
    Des->SetText(isBonus ? KFString::Format("+{0:f2}%", amount * 0.01) : std::to_string(amount));
    UIUtils::ReplaceImageInAtlas(Icon,
                                 kind == RewardKind::kExpBonus ? "Common_Item/icon_jingyan" : "Common_Item/icon_jinbi");
}

void MissionRewardItem::SetState(int /*id*/, int state) {
    // A mission at kComplete itself is not yet marked; the state has to be past it.
    CollectMark->SetActive(state > MissionState::kComplete);
}

}  // namespace KF::Main
