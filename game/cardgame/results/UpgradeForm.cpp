/*
 * Fills a form with the player's picture, the old and new levels and a hint about rooms, then
 * plays a sound and reports the level. The old level comes in with the call and the new one from
 * the player's data, so that data must be raised before the form is opened.
 */
#include <algorithm>

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/UIUtils.h"
#include "game/data/BuiltInHead.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/KFForm.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

/// Announces a new level. Opened with the level before it, as a std::string.
class UpgradeForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    static void ReportLevel(int level);

    Handle<Image> Icon;
    Handle<Text> FromLevel;
    Handle<Text> ToLevel;
    /// Says that a room opens at the new level.
    Handle<Node> Unlock;
};

ENGINE_COMPONENT(UpgradeForm);

void UpgradeForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Icon = At<Image>("Content/TitleNode/UIHead/ImgHead");
    FromLevel = At<Text>("Content/LevelNode/FromLevel");
    ToLevel = At<Text>("Content/LevelNode/ToLevel");
    Unlock = At("Content/Unlock");
    Hook<KFForm>("Content/CloseButton", &KFForm::Close);
}

void UpgradeForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    const UserData& player = PlayerService::Instance().Data;
    UIUtils::GetNetImage(player.Icon(), Icon, BuiltInHead::kAtlas, BuiltInHead::SpriteName(player.IconId()), {}, {},
                         "UI", false);

    // The pointer form of any_cast gives null instead of throwing when the data is missing or is
    // not a std::string, for example a plain const char*. The old level then stays blank.
    const auto* oldLevel = std::any_cast<std::string>(&userData);
    FromLevel->SetText(oldLevel ? *oldLevel : "");
    ToLevel->SetText(std::to_string(player.Level()));
    // Looks for an exact match: a room with Unlock 5 is announced at level 5 and not at 6, nor by
    // a jump from 4 to 6.
    Unlock->SetActive(std::ranges::count(AllRows<KFRoomInfo>(), player.Level(), &KFRoomInfo::Unlock) > 0);
    SoundExtension::PlaySound(SoundId::kLevelUp);
    ReportLevel(player.Level());
}

void UpgradeForm::ReportLevel(int level) {
    StatisticsService& statistics = StatisticsService::Instance();
    // The parameters live in the shared service, so earlier ones are cleared before the level is
    // set, and the events come last.
    statistics.ClearParam();
    statistics.SetParam("level", std::to_string(level));
    statistics.OnEvent(StatId::kLevelUp);
    statistics.OnEvent(StatId::kLevelUpTotal);
    GameEntry::Platform->AnalyticsLevel(level);
}

}  // namespace KF::Main
