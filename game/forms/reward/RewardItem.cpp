/*
 * Fills one reward place with an icon, an amount and an optional bonus label, and credits gold or
 * experience as it does so. SetData clears what the last entry left, then branches on the entry's
 * kind; gold and experience go through ShowBonus, whose total is what PlayerService receives. The
 * credit is made at once and in full, while the text counts up to it later, so stopping the
 * animation does not change the amount credited.
 */
#include "game/forms/reward/RewardItem.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "framework/ui/UIUtils.h"
#include "game/cardgame/GameService.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kShopIconScale = 0.8f;
constexpr float kBonusDelay = 0.6f;
constexpr float kBonusLabelSeconds = 0.3f;
constexpr float kBonusCountSeconds = 0.5f;

std::string GainText(int amount) {
    return fmt::format("+{}", amount);
}

// Free gold uses its index as the pile, with 5 for anything outside 1 to 4. Otherwise the pile is
// one more than the number of limits the index exceeds: 8 exceeds only 4 and gives pile 2, 9 gives
// 3, and 15 gives 5.
int GoldPileOf(const RewardItemData& data) {
    if (data.IsFreeGold) return data.Index >= 1 && data.Index <= 4 ? data.Index : 5;
    constexpr int kLastIndexOfPile[] = {4, 8, 11, 14};
    return 1 + static_cast<int>(std::ranges::count_if(kLastIndexOfPile, [&](int last) { return data.Index > last; }));
}

}  // namespace

RewardItem::RewardItem(Node& root)
    : mNode(root), Icon(root.At<Image>("Icon")), Des(root.At<Text>("Des")), BonusDes(root.At<Text>("Des/BonusDes")) {}

std::string RewardItem::GetGoldIconPath(const RewardItemData& data) {
    if (data.IsGameEnd && !data.IsFreeGold) return GameService::GetCoinIconPathByScore(data.Score);
    return fmt::format("Common_Item/jinbi_{}", GoldPileOf(data));
}

std::string RewardItem::GetExpIconPath(const RewardItemData& data) {
    return data.IsGameEnd ? GameService::GetExpIconPathByScore(data.Score) : "Common_Item/icon_jingyan_1";
}

void RewardItem::SetData(const RewardItemData* data, bool formShop) {
    // Has to come first: tweens still running for the last entry would otherwise write into the
    // texts set below.
    mEntry.Reset();
    mNode->SetActive(data != nullptr);
    AddCount = 0;
    Info = nullptr;
    Icon->GetTransform().SetLocalScale(Vec3(1));
    BonusDes->SetText("");
    if (!data) return Show("", "");

    if (data->Id == RewardKind::kGold) {
        Show(GetGoldIconPath(*data), GainText(data->Num));
        const int total = ShowBonus(*data, RewardKind::kGoldBonus);
        // Showing the same entry twice credits it twice unless IsGranted is set. AddCount takes
        // the total in either case.
        if (!data->IsGranted) PlayerService::Instance().AddGold(total, false, false);
        AddCount = total;
    } else if (data->Id == RewardKind::kExp) {
        StatisticsService::Instance().OnEvent(StatId::kExpRewardShown);
        Show(GetExpIconPath(*data), GainText(data->Num));
        const int total = ShowBonus(*data, RewardKind::kExpBonus);
        if (!data->IsGranted) PlayerService::Instance().AddExp(total, false, false);
    } else {
        ShowShopItem(*data, formShop);
    }
}

void RewardItem::Show(std::string_view iconPath, std::string_view text) {
    UIUtils::ReplaceImageInAtlas(Icon, iconPath, true);
    Icon->GetNode().SetActive(!iconPath.empty());
    Des->SetText(text);
}

void RewardItem::ShowShopItem(const RewardItemData& data, bool formShop) {
    if (!formShop) return Show(fmt::format("Common_Item/Item_{}", data.Id), GainText(data.Num));
    Icon->GetTransform().SetLocalScale({kShopIconScale, kShopIconScale, 1});
    Info = FindRow<KFShopInfo>(data.Id);
    // An unknown id leaves the place active but blank.
    if (!Info) return Show("", "");
    Show(Info->Texture(), Localized(Info->Name()));
}

int RewardItem::ShowBonus(const RewardItemData& data, int bonusKind) {
    const MissionService& missions = MissionService::Instance();
    const int total = data.NotBonus ? data.Num : missions.WithBonus(bonusKind, data.Num);
    if (total <= data.Num) return total;

    // The bonus is held in hundredths of a percent: 1250 shows as +12.50%.
    BonusDes->SetText(KFString::Format("+{0:F2}%", static_cast<float>(missions.GetBonus(bonusKind)) * 0.01f));
    // The last bonus slid and faded this label, so colour and place are put back before the new
    // tweens.
    BonusDes->SetColor({1, 1, 1, 1});
    BonusDes->GetRect().SetAnchoredPosition({10, -30});
    Tweens::MoveAnchoredX(BonusDes->GetNode(), 0, kBonusLabelSeconds).SetDelay(kBonusDelay).SetOwner(mEntry);
    Tweens::Fade(*BonusDes, 0, kBonusLabelSeconds).SetDelay(kBonusDelay).SetEase(Ease::InQuart).SetOwner(mEntry);
    const auto count = [text = Des](double amount) { text->SetText(GainText(static_cast<int>(std::lround(amount)))); };
    Tweens::Value(&GetNode(), data.Num, total, kBonusCountSeconds, count).SetDelay(kBonusDelay).SetOwner(mEntry);
    return total;
}

}  // namespace KF::Main
