#pragma once

#include <map>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/ui/lists/ScrollList.h"
#include "game/forms/missions/MissionItem.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// Lists the missions on one tab for each MissionTaskType, with the bonuses that they have earned. It takes no open
/// data.
class MissionForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    /// The total of one kind of lasting bonus.
    struct BonusTotal {
        /// In hundredths of a percent.
        void Show(int rate);

        Engine::Handle<Engine::Text> text;
        int shown = 0;
        Engine::Tween countUp;
    };

    void FindTabs();
    void SwitchTag(int index);
    void RefreshList();
    void RefreshRed();
    void RefreshBonus(bool countUp);
    void OnScroll(int index, Engine::Node& cell);
    void OnNotification(const KFEventArgs& event);

    std::vector<Engine::Handle<Engine::Node>> TagPage;
    std::vector<Engine::Handle<UI::ScrollList>> MissionScroll;
    std::vector<Engine::Handle<Engine::Node>> TagSelectMark;
    std::vector<Engine::Handle<Engine::Node>> TagRed;
    /// Gold, then experience.
    std::vector<BonusTotal> BonusText;
    Engine::Handle<Engine::Text> Title;

    int TagIndex = 0;
    std::vector<int> ShowMissionList;
    /// By cell. The lists keep their cells for as long as the form lives.
    std::map<const Engine::Node*, MissionItem> MissionItemDict;
};

}  // namespace KF::Main
