#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/Timer.h"
#include "framework/core/KFInstance.h"

namespace Engine {
class TextAsset;
}

namespace KF::Main {

/// Keeps tables as their raw text, for a reader that wants the files rather than rows.
class DataTableManager : public KFInstance<DataTableManager> {
public:
    /// Starts loading the tables whose names are joined by '|'. The timer runs until all have arrived.
    void InitDataTable(std::string_view allName);
    void GetDataTableData(const std::string& name);
    void Update();

    std::map<std::string, std::shared_ptr<Engine::TextAsset>> m_DataTables;
    std::map<std::string, bool> m_LoadedFlag;
    Engine::Timer timer;
};

}  // namespace KF::Main
