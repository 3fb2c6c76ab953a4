/*
 * Keeps the dice results and the fortune slots in the player's record, saving after each change.
 * The slots are created on first use, so access by index goes through GetFortuneItemArray.
 */
#include "game/services/player/PlayerService.h"

namespace KF::Main {

void PlayerService::AddZedi7Result(int ret) {
    constexpr size_t kHistoryLength = 7;
    std::vector<int>& results = Data.EditZedi7Resluts();
    results.insert(results.begin(), ret);
    // Newest results stand in front, so cutting the end drops the oldest.
    if (results.size() > kHistoryLength) results.resize(kHistoryLength);
    Save();
}

void PlayerService::PlayFirstZedi7() {
    Data.SetIsPlayZedi7(true);
    Save();
}

const std::vector<std::shared_ptr<UserData::FortuneItemInfo>>& PlayerService::GetFortuneItemArray() {
    constexpr size_t kSlotCount = 4;
    if (Data.FortuneItemArray().size() != kSlotCount) {
        auto& slots = Data.EditFortuneItemArray();
        while (slots.size() < kSlotCount) slots.push_back(std::make_shared<UserData::FortuneItemInfo>());
        slots.resize(kSlotCount);
        Save();
    }
    return Data.FortuneItemArray();
}

void PlayerService::SetFortuneItem(int idx, int value, int64_t time) {
    // The call guarantees four slots, and at() throws for an index outside 0 to 3.
    GetFortuneItemArray().at(idx)->SetEndTime(time);
    Data.SetFortuneTotalValue(Data.FortuneTotalValue() + value);
    Save();
}

void PlayerService::ResetFortune() {
    // Existing slots are cleared in place; none are created here.
    for (const auto& slot : Data.FortuneItemArray()) slot->SetEndTime(0);
    Data.SetFortuneTotalValue(0);
    Save();
}

}  // namespace KF::Main
