/*
 * Fills a mission cell and handles its claim button. SetData binds the cell to a mission id and
 * writes the texts that depend on the table row alone, then Refresh adds what changes with play:
 * state, progress and collected marks. OnGet claims the prize through MissionService, refreshes
 * the cell and, if the claim went through, reports it and opens the reward form.
 */
#include "game/forms/missions/MissionItem.h"

#include "engine/ui/controls/Button.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/services/StatId.h"
#include "game/services/missions/MissionService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

/// The lasting bonuses are not paid: a collected mission counts towards them.
void PayMissionItems(const KFMissionInfo& info) {
    const auto reward = std::make_shared<RewardData>();
    for (size_t i = 0; i < info.RewardCount(); ++i) {
        const int kind = info.RewardType()[i];
        // Kinds from kGoldBonus upwards are left out here, so a mission that gives nothing but
        // bonuses leaves the list empty and opens no reward form.
        if (kind < RewardKind::kGoldBonus) reward->ItemList.emplace_back().SetItem(kind, info.RewardNum()[i]);
    }
    if (!reward->ItemList.empty()) UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
}

}  // namespace

MissionItem::MissionItem(Node& cell)
    : Title(cell.At<Text>("Title")),
      Des(cell.At<Text>("Des")),
      Get{cell.At("InProgress"), cell.At("Get"), cell.At("Complete")},
      ProgressBar(cell.At<Slider>("ProgressBar")),
      ProgressText(cell.At<Text>("ProgressBar/ProgressText")),
      TargetText(cell.At<Text>("ProgressBar/TargetText")) {
    // A cell that was cloned from one in use comes with that one's further slots.
    for (Node* slot : cell.At("RewardNode").Children()) Reward.emplace_back(*slot);
    // The button keeps a pointer to this object, so the item must not be moved or copied once it
    // is built.
    cell.At<Button>("Get").Clicked().Connect(this, &MissionItem::OnGet);
}

void MissionItem::SetData(int id) {
    // Set first, because Refresh at the end looks up the state and progress by Id.
    Id = id;
    const KFMissionInfo& info = RowOf<KFMissionInfo>(id);
    Title->SetText(info.Title().empty() ? "" : Localized(info.Title()));
    Des->SetText(Localized(info.Des(), info.Target()));
    TargetText->SetText("/" + std::to_string(info.Target()));
    ShowRewards(info);
    Refresh();
}

void MissionItem::ShowRewards(const KFMissionInfo& info) {
    const size_t count = info.RewardCount();
    // This refers to the scene node and not to the vector's element, so it stays valid when Reward
    // reallocates as it grows. A cell needs at least one slot, or at(0) throws.
    const Node& first = *Reward.at(0).transform;
    while (Reward.size() < count) Reward.emplace_back(first.Clone(first.Parent()));
    for (size_t i = 0; i < Reward.size(); ++i) {
        // Spare slots are hidden and kept. A cell that goes from three rewards to one hides two,
        // and can show them again for a later mission.
        Reward[i].transform->SetActive(i < count);
        if (i < count) Reward[i].SetData(info.RewardType()[i], info.RewardNum()[i]);
    }
}

void MissionItem::Refresh() {
    MissionService& missions = MissionService::Instance();
    const KFMissionInfo& info = RowOf<KFMissionInfo>(Id);
    const int state = missions.GetMissionState(Id);
    // The state doubles as an index into the views, so a state outside 0 to 2 hides all three.
    for (int view = 0; view < std::ssize(Get); ++view) Get[view]->SetActive(view == state);
    for (MissionRewardItem& slot : Reward) slot.SetState(Id, state);

    // Progress can run past the target: 12 out of 10 is shown as 10, with a full bar.
    const int progress = std::min(missions.GetMissionProgress(info.RecordId()), info.Target());
    ProgressText->SetText(std::to_string(progress));
    // The divisor is at least 1, so a target of 0 does not divide by zero.
    ProgressBar->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(info.Target(), 1)));
}

void MissionItem::OnGet() {
    MissionService& missions = MissionService::Instance();
    const bool isClaimed = missions.GetMissionPrize(Id);
    // Runs for a refused claim too, so the cell shows the state that the service now holds.
    Refresh();
    if (!isClaimed) return;
    const KFMissionInfo& info = RowOf<KFMissionInfo>(Id);
    missions.ReportMission(info, StatId::kDailyMissionClaim, StatId::kPermanentMissionClaim);
    PayMissionItems(info);
}

}  // namespace KF::Main
