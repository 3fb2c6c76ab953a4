/*
 * Walks the loaded Data records when the application pauses, and lets each write itself.
 */
#include "framework/core/data/GamePlayerData.h"

#include "app/setting/SettingComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/data/Data.h"

namespace KF {

ENGINE_COMPONENT(GamePlayerData);

void GamePlayerData::SavePlayerData() {
    // A copy: saving one record may load another.
    for (const auto& data : std::vector(DataManager::Instance().datas)) data->Save();
    // Comes last, so settings that a record changes in its Save are written too.
    if (GameEntryBase::Setting) GameEntryBase::Setting->Save();
}

void GamePlayerData::OnAppPause(bool paused) {
    if (paused) SavePlayerData();
}

}  // namespace KF
