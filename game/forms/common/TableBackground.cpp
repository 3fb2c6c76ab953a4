/*
 * Picks the row of the table skin to show and puts its pictures on images. Prefetch and Refresh
 * ask for the same path in the same style, so the early load serves the later one as long as the
 * row has not changed in between.
 */
#include "game/forms/common/TableBackground.h"

#include "engine/scene/Node.h"
#include "framework/ui/UIUtils.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/shell/startup/UpdateResourceEventArgs.h"

namespace KF::Main {

const KFShopInfo& TableBackground::Row() {
    // An id of 0 means that no skin is being tried.
    const int tried = TrySkinDataManager::Instance().GetBgId();
    return RowOf<KFShopInfo>(tried != 0 ? tried : PlayerService::Instance().Data.UseBgId());
}

void TableBackground::Prefetch() {
    UIUtils::LoadSprite(LocalABGroupManager::Instance().GetDefaultBG(Row()), UIUtils::PathStyle::Texture);
}

void TableBackground::Refresh(Engine::Image& image, bool keep) {
    const auto OnReplaceBg = [](const auto& /*sprite*/) {
        UpdateResourceEventArgs::Fire(UpdateResourceEventType::CloseLoading);
    };
    UIUtils::ReplaceUIImage(image, LocalABGroupManager::Instance().GetDefaultBG(Row()), false,
                            UIUtils::PathStyle::Texture, OnReplaceBg);
    if (keep) image.SetEnabled(true);
}

void TableBackground::ShowRail(Engine::Image& image, const KFShopInfo& table) {
    const std::string& rail = table.SkinTexture2();
    // Set both ways, so an image hidden for one skin comes back for the next that has a rail.
    image.GetNode().SetActive(!rail.empty());
    if (!rail.empty()) UIUtils::ReplaceUIImage(image, rail, false, UIUtils::PathStyle::Texture);
}

}  // namespace KF::Main
