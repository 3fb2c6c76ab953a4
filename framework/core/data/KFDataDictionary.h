#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/pool/ReferencePool.h"
#include "app/setting/SettingComponent.h"
#include "framework/core/GameEntryBase.h"

namespace KF {

/// The base of a record that a KFDataDictionary holds.
template <class K>
struct KFDataBase : App::Reference {
    K mId{};
    bool IsAcquire = false;

    const K& Id() const { return mId; }
    void Clear() override {}
    void ListFields(Engine::Fields& fields) { fields("mId", mId); }
};

/// Records by their id, stored as one list in the settings store.
template <class K, class V>
class KFDataDictionary {
public:
    /// With an empty name nothing is loaded or saved. Two stored records of one id throw, as they do in Add.
    explicit KFDataDictionary(std::string settingName = {}) : mSettingName(std::move(settingName)) {
        if (mSettingName.empty()) return;
        for (auto& data : GameEntryBase::Setting->GetObject<std::vector<std::shared_ptr<V>>>(mSettingName)) {
            if (data) Add(std::move(data));
        }
    }

    int Count() const { return static_cast<int>(mValue.size()); }
    bool ContainsKey(const K& key) const { return mListDic.contains(key); }
    const std::shared_ptr<V>& operator[](const K& key) const { return mListDic.at(key); }

    /// Throws std::invalid_argument, with nothing changed, when the id is taken.
    void Add(std::shared_ptr<V> data) {
        if (!mListDic.emplace(data->Id(), data).second) throw std::invalid_argument("The record's id is taken.");
        mValue.push_back(std::move(data));
    }

    void Remove(std::shared_ptr<V> data) {
        if (std::erase(mValue, data) > 0) mListDic.erase(data->Id());
    }

    void SaveData() const {
        if (!mSettingName.empty()) GameEntryBase::Setting->SetObject(mSettingName, mValue);
    }

    /// Lets go of every record, and of the setting, which keeps what was last saved; the collection stays usable.
    /// `isRecycle` clears the records too. They are shared, so no pool may hand them out again.
    void CleanAlData(bool isRecycle) {
        if (isRecycle) {
            for (const std::shared_ptr<V>& data : mValue) data->Clear();
        }
        mValue.clear();
        mListDic.clear();
        mSettingName.clear();
    }

private:
    std::vector<std::shared_ptr<V>> mValue;
    std::map<K, std::shared_ptr<V>> mListDic;
    std::string mSettingName;
};

}  // namespace KF
