#pragma once

#include <array>
#include <vector>

#include "engine/ui/controls/Slider.h"
#include "game/forms/missions/MissionRewardItem.h"

namespace KF::Main {

class KFMissionInfo;

/// Drives one cell of the missions' list, which shows one mission after another as the list scrolls.
class MissionItem : public Engine::Object {
public:
    explicit MissionItem(Engine::Node& cell);

    void SetData(int id);

private:
    void ShowRewards(const KFMissionInfo& info);
    void Refresh();
    void OnGet();

    int Id = 0;
    Engine::Handle<Engine::Text> Title;
    Engine::Handle<Engine::Text> Des;
    /// One view for each MissionState.
    std::array<Engine::Handle<Engine::Node>, 3> Get;
    std::vector<MissionRewardItem> Reward;
    Engine::Handle<Engine::Slider> ProgressBar;
    Engine::Handle<Engine::Text> ProgressText;
    Engine::Handle<Engine::Text> TargetText;
};

}  // namespace KF::Main
