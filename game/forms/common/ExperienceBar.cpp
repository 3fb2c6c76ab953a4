/*
 * Writes the player's level and progress to a slider and two texts, measured against the
 * experience that the table row of that level asks for.
 */
#include "game/forms/common/ExperienceBar.h"

#include "engine/text/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFLevelInfo.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main::ExperienceBar {

void Refresh(Engine::Slider& bar, Engine::Text& progress, Engine::Text& level) {
    const UserData& player = PlayerService::Instance().Data;
    const int needed = RowOf<KFLevelInfo>(player.Level()).Exp();
    // With 50 of 200 the bar stands at 0.25. A row that asks for 0 marks the top level and must
    // not be divided by.
    bar.SetValue(needed > 0 ? static_cast<float>(player.Exp()) / static_cast<float>(needed) : 1);
    progress.SetText(needed > 0 ? fmt::format("{}/{}", player.Exp(), needed) : "Max");
    level.SetText(std::to_string(player.Level()));
}

}  // namespace KF::Main::ExperienceBar
