/*
 * Names the stored fields of missions and counters, and keeps an id map in step with each list.
 * Only the lists reach storage, so the maps have to be rebuilt after a load or after entries leave
 * a list. Lookups by id go through the maps and add what is missing to both.
 */
#include "game/services/missions/MissionData.h"

#include "game/services/StoredNumber.h"

namespace KF::Main {
namespace {

template <class Entry>
void IndexById(std::vector<std::shared_ptr<Entry>>& list, std::map<int, std::shared_ptr<Entry>>& index) {
    index.clear();
    for (auto& entry : std::exchange(list, {})) {
        // The first entry with an id stays and later ones are dropped, as are null entries.
        if (entry && index.emplace(entry->Id, entry).second) list.push_back(std::move(entry));
    }
}

template <class Entry>
Entry& FindOrAddById(std::vector<std::shared_ptr<Entry>>& list, std::map<int, std::shared_ptr<Entry>>& index, int id) {
    std::shared_ptr<Entry>& entry = index[id];
    // List and map share one object, so a change made through the returned reference is also what
    // gets stored.
    if (!entry) entry = list.emplace_back(std::make_shared<Entry>(Entry{.Id = id}));
    return *entry;
}

}  // namespace

void MissionRecordData::ListFields(Engine::Fields& fields) {
    fields("Id", Id);
    StoredNumber(fields, "Progress", Progress);
}

void MissionStateData::ListFields(Engine::Fields& fields) {
    fields("Id", Id);
    fields("State", State);
}

void MissionData::ListFields(Engine::Fields& fields) {
    fields("Mission", Mission);
    fields("Record", Record);
    fields("DailyRefreshTime", DailyRefreshTime);
}

void MissionData::RebuildIndexes() {
    IndexById(Mission, MissionDict);
    IndexById(Record, RecordDict);
}

MissionStateData& MissionData::MissionOf(int id) {
    return FindOrAddById(Mission, MissionDict, id);
}

MissionRecordData& MissionData::RecordOf(int id) {
    return FindOrAddById(Record, RecordDict, id);
}

}  // namespace KF::Main
