#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/fields/Json.h"
#include "engine/io/Preferences.h"

namespace KF {

class IData {
public:
    virtual ~IData() = default;
    virtual void Save() = 0;
};

/// The records that GamePlayerData saves, in the order of their first use.
class DataManager {
public:
    static DataManager& Instance() { return Engine::PerRun<DataManager>(); }

    std::vector<std::shared_ptr<IData>> datas;
};

/// The base of a record of which there is one, kept as JSON in the preferences: `struct Notes : Data<Notes>`.
template <class T>
class Data : public IData {
public:
    /// Loaded on first use. Throws an Engine::FieldError when the stored text cannot be read.
    static T& Instance() {
        std::shared_ptr<T>& instance = Engine::PerRun<Slot>().m_Instance;
        if (!instance) {
            auto loaded = std::make_shared<T>();
            const std::string text = Engine::Preferences::GetString(static_cast<Data&>(*loaded).name());
            if (!text.empty()) Engine::FromJsonOverwrite(text, *loaded);
            instance = loaded;
            DataManager::Instance().datas.push_back(loaded);
        }
        return *instance;
    }

    /// Drops the record unsaved; the next use loads it again.
    static void Reset() {
        std::erase(DataManager::Instance().datas, std::exchange(Engine::PerRun<Slot>().m_Instance, {}));
    }

    /// Its key in the preferences.
    virtual std::string name() const = 0;
    void Save() override { Engine::Preferences::SetString(name(), Engine::ToJson(static_cast<T&>(*this))); }

private:
    struct Slot {
        std::shared_ptr<T> m_Instance;
    };
};

}  // namespace KF
