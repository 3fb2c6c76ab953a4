#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/services/rewards/RewardData.h"

namespace KF::Main {

class KFShopInfo;

/// One place in the reward pop-up's row. Showing gold or experience in it is what credits them.
class RewardItem {
public:
    explicit RewardItem(Engine::Node& root);

    /// Null hides the view.
    void SetData(const RewardItemData* data, bool formShop);

    static std::string GetGoldIconPath(const RewardItemData& data);
    static std::string GetExpIconPath(const RewardItemData& data);

    Engine::Node& GetNode() const { return *mNode; }

    /// The gold that the current entry credited.
    int64_t AddCount = 0;
    /// The shop row shown, if any.
    const KFShopInfo* Info = nullptr;

private:
    void Show(std::string_view iconPath, std::string_view text);
    void ShowShopItem(const RewardItemData& data, bool formShop);
    /// Returns the amount with the missions' bonus on top.
    int ShowBonus(const RewardItemData& data, int bonusKind);

    Engine::Handle<Engine::Node> mNode;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> Des;
    Engine::Handle<Engine::Text> BonusDes;
    /// Ends the bonus's animation when the next entry is shown.
    Engine::Scope mEntry;
};

}  // namespace KF::Main
