/*
 * Requests the text asset of each named table and notes its arrival in m_LoadedFlag, while a
 * repeating timer polls those flags and cancels itself once all are true. Texts from an earlier
 * call stay in m_DataTables until one of the same name replaces them.
 */
#include "game/data/DataTableManager.h"

#include <algorithm>

#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/TextAsset.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/files/AssetUtility.h"

using namespace Engine;

namespace KF::Main {

void DataTableManager::InitDataTable(std::string_view allName) {
    m_LoadedFlag.clear();
    // Ends the polling of an earlier call before its handle is replaced below.
    timer.Cancel();
    TimerOptions repeating;
    repeating.looped = true;
    timer = Timer::Register(
        this, 0.1f, [this] { Update(); }, repeating);
    for (const std::string_view piece : Split(allName, "|")) {
        const std::string name(piece);
        // False goes in before the request, so that a load which finishes at once does not get its
        // true overwritten.
        m_LoadedFlag[name] = false;
        GetDataTableData(name);
    }
}

void DataTableManager::GetDataTableData(const std::string& name) {
    const std::string path = AssetUtility::GetDataTableAsset(name, KFLoadType::Text);
    const auto onLoaded = [this, name](const std::shared_ptr<TextAsset>& text) {
        m_DataTables[name] = text;
        m_LoadedFlag[name] = true;
    };
    // A failure is only logged: the flag stays false, and so the timer keeps running.
    GameEntryBase::Resource->LoadAsset<TextAsset>(this, path, onLoaded, [path](const std::string& errorMessage) {
        Log::Error("Can not load data table '{}' with error message '{}'.", path, errorMessage);
    });
}

void DataTableManager::Update() {
    if (std::ranges::all_of(m_LoadedFlag, [](const auto& flag) { return flag.second; })) timer.Cancel();
}

}  // namespace KF::Main
