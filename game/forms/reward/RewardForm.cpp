/*
 * Pages through a list of rewards, growing each one into its slot and adding up the gold on the
 * way. ShowPage removes the entries it has shown from the shared RewardData, so an empty list
 * tells OnBtnClose that the last page is up. The same button therefore turns the page or finishes;
 * finishing sends off the coins, runs the OnGet callback and closes.
 */
#include <deque>

#include "engine/animation/Tweens.h"
#include "engine/fields/Fields.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/reward/RewardItem.h"
#include "game/services/AdService.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/KFForm.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

/// Shows what the player has received, a page at a time, and flies the gold to its counter after the last. Opened with
/// a std::shared_ptr<RewardData>, which it uses up.
class RewardForm : public KFForm {
public:
    void ListFields(Fields& fields) override {
        KFForm::ListFields(fields);
        fields("OkText", OkText);
    }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kMiddleScale = 1.2f;

    void ShowPage();
    void ShowEntry(RewardItem& item, const RewardItemData& entry, float scale);
    void OnBtnClose();
    void FlyCoins() const;

    /// From the middle outwards, left before right.
    std::deque<RewardItem> RewardItemList;
    std::shared_ptr<RewardData> Data;
    /// The gold credited since the form opened.
    int64_t mAllGold = 0;
    Handle<Node> mGoldPos;
    Handle<Text> OkText;
};

ENGINE_COMPONENT(RewardForm);

void RewardForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook("Content/CloseButton", &RewardForm::OnBtnClose);
    mGoldPos = At("Content/GoldPos");

    const Node& row = At("Content/ItemNode");
    // The row is expected to have an odd number of children, so that both sides match. With five,
    // middle is 2 and the children are taken in the order 2, 1, 3, 0, 4.
    const int middle = row.ChildCount() / 2;
    RewardItemList.emplace_back(row.Child(middle));
    for (int step = 1; step <= middle; ++step) {
        RewardItemList.emplace_back(row.Child(middle - step));
        RewardItemList.emplace_back(row.Child(middle + step));
    }
}

void RewardForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    SoundExtension::PlaySound(SoundId::kReward);
    const auto* reward = std::any_cast<std::shared_ptr<RewardData>>(&userData);
    // A missing or null reward becomes an empty one, so the other methods can use Data without a
    // check.
    Data = reward && *reward ? *reward : std::make_shared<RewardData>();
    mAllGold = 0;
    ShowPage();
    if (GameService::Instance().ShowBanner) AdService::Instance().CloaseGameBanner();
}

void RewardForm::ShowPage() {
    std::vector<RewardItemData>& entries = Data->ItemList;
    // Seven entries on five slots give a page of five and then a page of two. The second page uses
    // slots 1 and 2, to the left and right of the middle.
    const size_t shown = std::min(entries.size(), RewardItemList.size());
    // An even number of entries leaves the middle empty.
    const size_t firstSlot = shown % 2 == 0 ? 1 : 0;

    bool isSkinPage = false;
    for (size_t slot = 0; slot < RewardItemList.size(); ++slot) {
        RewardItem& item = RewardItemList[slot];
        if (slot >= firstSlot && slot < firstSlot + shown) {
            ShowEntry(item, entries[slot - firstSlot], slot == 0 ? kMiddleScale : 1);
            // Info is read after ShowEntry, because SetData has by then given the item its new
            // entry. One skin is enough to change the button's text for the whole page.
            isSkinPage |= item.Info && item.Info->IsSkin();
        } else {
            item.SetData(nullptr, false);
        }
    }
    OkText->SetText(Localized(isSkinPage ? "UseItKey" : "OkKey"));
    // The erase comes last, as the entries are passed to the items by address during the loop. It
    // also shortens the list for whoever else holds this RewardData.
    entries.erase(entries.begin(), entries.begin() + static_cast<ptrdiff_t>(shown));
}

void RewardForm::ShowEntry(RewardItem& item, const RewardItemData& entry, float scale) {
    Node& view = item.GetNode();
    // A quick tap can turn the page while the slot is still growing, and the old tween would then
    // compete with the new one over the scale.
    Tweens::Kill(&view);
    view.GetTransform().SetLocalScale(Vec3(0));
    item.SetData(&entry, Data->FormShop);
    Tweens::Scale(view, scale, kGrowSeconds).SetEase(Ease::OutBack);
    // AddCount is read only after SetData, so that it belongs to this entry.
    mAllGold += item.AddCount;
}

void RewardForm::OnBtnClose() {
    SoundExtension::PlaySound(SoundId::kCollect);
    if (!Data->ItemList.empty()) return ShowPage();

    if (mAllGold > 0) FlyCoins();
    // The callback is taken out of Data before it is called, so the same RewardData cannot run it
    // twice.
    if (const auto onGet = std::exchange(Data->OnGet, nullptr)) onGet();
    Close();
}

void RewardForm::FlyCoins() const {
    // The lambda captures nothing, so it can run after this form has closed, which OnBtnClose does
    // right after the coins are sent off.
    const auto announceGold = [] {
        KFNotification::Push(&AssetEffectManager::Instance(), Notification::EventId_PlayerInfo,
                             Notification::Player_RefreshGold);
    };
    AssetEffectManager::Instance().ShowAssetEffect(AssetEffectData(AssetEffectType::Gold, mAllGold, 0, announceGold,
                                                                   mGoldPos->GetTransform().Position(), Vec3(0),
                                                                   !Data->FormShop, Data->FormShop));
}

}  // namespace KF::Main
