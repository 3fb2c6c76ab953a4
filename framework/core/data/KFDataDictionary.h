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

    /// 0 once the collection is cleaned.
    int Count() const { return static_cast<int>(mValue.size()); }
    bool ContainsKey(const K& key) const {
        ThrowIfCleaned();
        return mListDic.contains(key);
    }
    const std::shared_ptr<V>& operator[](const K& key) const {
        ThrowIfCleaned();
        return mListDic.at(key);
    }

    /// Throws std::invalid_argument, with nothing changed, when the id is taken.
    void Add(std::shared_ptr<V> data) {
        ThrowIfCleaned();
        if (!mListDic.emplace(data->Id(), data).second) throw std::invalid_argument("The record's id is taken.");
        mValue.push_back(std::move(data));
    }

    void Remove(std::shared_ptr<V> data) {
        ThrowIfCleaned();
        if (std::erase(mValue, data) > 0) mListDic.erase(data->Id());
    }

    void SaveData() const {
        ThrowIfCleaned();
        if (!mSettingName.empty()) GameEntryBase::Setting->SetObject(mSettingName, mValue);
    }

    /// Lets go of every record; the setting keeps what was last saved. From then on every use but Count throws
    /// std::logic_error, so a record added to a cleaned collection is never silently left unsaved. `isRecycle` clears
    /// the records too. They are shared, so no pool may hand them out again.
    void CleanAlData(bool isRecycle) {
        ThrowIfCleaned();
        if (isRecycle) {
            for (const std::shared_ptr<V>& data : mValue) data->Clear();
        }
        mValue.clear();
        mListDic.clear();
        mCleaned = true;
    }

private:
    void ThrowIfCleaned() const {
        if (mCleaned) throw std::logic_error("The collection '" + mSettingName + "' was cleaned and can not be used.");
    }

    std::vector<std::shared_ptr<V>> mValue;
    std::map<K, std::shared_ptr<V>> mListDic;
    std::string mSettingName;
    bool mCleaned = false;
};

}  // namespace KF
