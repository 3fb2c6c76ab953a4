/*
 * Launches coins one by one from a hidden template, lets each grow at the start point, and then
 * flies it along a curved path to the end point. Control passes from Emit to Launch, Fly and Land,
 * with tween callbacks linking the last three. ListRedPacks holds the coins in flight, and
 * OnUpdate closes the form once it is empty after the first departure.
 */
#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/KFNotification.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/KFForm.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

/// A coin on its way.
struct AssetPathItem {
    Handle<Node> transform;
    Handle<Image> icon;
};

/// Plays one burst of coins, and closes when the last has landed. Opened with an AssetEffectData.
class AssetEffectForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    static constexpr float kLongestGapSeconds = 0.15f;
    static constexpr float kAppearSeconds = 0.2f;
    /// How far a coin's path may swing to either side, in world units.
    static constexpr float kSwing = 1.5f;

    Routine Emit();
    void Launch(bool isLast);
    void Fly(Node& coin, Vec3 via, bool isLast);
    void Land(Node& coin, bool isLast);

    Handle<Node> mTemplate;
    Handle<Image> Icon_Asset;
    std::optional<AssetEffectData> data;
    /// The coins in flight.
    std::vector<AssetPathItem> ListRedPacks;
    /// The first coin has set off.
    bool IsCompleted = false;
};

ENGINE_COMPONENT(AssetEffectForm);

void AssetEffectForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mTemplate = At("Coin");
    mTemplate->SetActive(false);
    Icon_Asset = mTemplate->At<Image>("Icon_Asset");
}

void AssetEffectForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    const auto* burst = std::any_cast<AssetEffectData>(&userData);
    // The pointer form of any_cast gives null for an empty or differently typed argument, and the
    // form then closes without starting a burst.
    if (!burst) return Close();
    data = *burst;
    if (data->IsShowTopNode) {
        KFNotification::Push(this, Notification::EventId_Home_Gold, Notification::Home_Gold_ShowAssetDepth);
    }
    Icon_Asset->GetRect().SetSizeDelta({56, 60});
    UIUtils::ReplaceImageInAtlas(Icon_Asset, AssetEffectManager::AssetEffectTypeIconUrl_Gold);
    IsCompleted = false;
    StartRoutine(Emit());
}

void AssetEffectForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KFForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // IsCompleted keeps the form open while the first coin is still growing and the list is empty.
    // Between coins the list must not run empty, so Duration has to be longer than the gap of up
    // to 0.15 seconds between launches.
    if (IsCompleted && ListRedPacks.empty()) Close();
}

void AssetEffectForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    ListRedPacks.clear();
    for (Node* child : GetNode().Children()) {
        // The template is kept, since OnInit does not run again for the next burst.
        if (child != mTemplate.Get()) child->Destroy();
    }
}

Routine AssetEffectForm::Emit() {
    for (int left = data->Count; left > 0; --left) {
        // The last coin launched is also the last to land, as all coins share the same growing
        // time and flight time.
        Launch(left == 1);
        co_await Seconds(Random::Effects().Range(0.0f, kLongestGapSeconds));
    }
}

void AssetEffectForm::Launch(bool isLast) {
    Node& coin = mTemplate->Clone(&GetNode());
    // The clone copies the template's inactive state, so it has to be switched on.
    coin.SetActive(true);
    coin.GetTransform().SetLocalScale(Vec3(0));
    coin.GetTransform().SetPosition(data->Start);
    // The template's picture may still be loading, and a copy would not get it.
    UIUtils::ReplaceImageInAtlas(coin.At<Image>("Icon_Asset"), AssetEffectManager::AssetEffectTypeIconUrl_Gold);

    const Vec3 halfway = (data->Start + data->End) / 2.0f;
    // Only x is varied. With a start at x = 0 and an end at x = 4, the path bends through an x
    // between 0.5 and 3.5.
    const Vec3 via(halfway.x + Random::Effects().Range(-kSwing, kSwing), halfway.y, 0);
    Tweens::Scale(coin, 1, kAppearSeconds).OnComplete([this, &coin, via, isLast] { Fly(coin, via, isLast); });
}

void AssetEffectForm::Fly(Node& coin, Vec3 via, bool isLast) {
    // A coin counts as in flight only from here, after it has grown.
    ListRedPacks.push_back({coin, coin.At<Image>("Icon_Asset")});
    Tweens::MoveAlong(coin, {data->Start, via, data->End}, data->Duration).OnComplete([this, &coin, isLast] {
        Land(coin, isLast);
    });
    Tweens::Rotate(coin, data->EulerAngles, data->Duration);
    Tweens::Scale(coin, data->EndScale, data->Duration);
    IsCompleted = true;
}

void AssetEffectForm::Land(Node& coin, bool isLast) {
    // The entry is removed before the node is destroyed, because the search compares node
    // addresses.
    std::erase_if(ListRedPacks, [&](const AssetPathItem& item) { return item.transform.Get() == &coin; });
    coin.Destroy();
    if (data->AssetEffectType == AssetEffectType::Gold) SoundExtension::PlaySound(SoundId::kCoin);
    // The callback runs once per burst, at the last landing and before OnUpdate closes the form.
    if (isLast && data->Complete) data->Complete();
}

}  // namespace KF::Main
