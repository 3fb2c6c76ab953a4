#pragma once

#include <functional>
#include <vector>

namespace KF::Main {

/// What a mission pays. The first two are also the ids of the reward pop-up's entries.
namespace RewardKind {
constexpr int kGold = 0;
constexpr int kExp = 1;
/// Kinds from here on are lasting bonuses, not items.
constexpr int kGoldBonus = 10;
constexpr int kExpBonus = 11;
}  // namespace RewardKind

struct RewardItemData {
    /// RewardKind::kGold, RewardKind::kExp or a shop id.
    int Id = 0;
    int Num = 0;
    /// The size step of the gold icon.
    int Index = 0;
    bool NotBonus = false;
    /// The final score, which picks the icons at the end of a game.
    float Score = 0;
    bool IsGameEnd = false;
    bool IsFreeGold = false;
    /// The opener has granted it already, so the pop-up only shows it.
    bool IsGranted = false;

    void SetItem(int id, int num) {
        Id = id;
        Num = num;
    }
};

/// What the reward pop-up is opened with, as a std::shared_ptr<RewardData>. Showing an entry of gold or experience is
/// what credits it, unless it IsGranted, and the form removes the entries it has shown.
struct RewardData {
    /// Called once, when the last page is closed.
    std::function<void()> OnGet;
    std::vector<RewardItemData> ItemList;
    bool FormShop = false;
};

}  // namespace KF::Main
