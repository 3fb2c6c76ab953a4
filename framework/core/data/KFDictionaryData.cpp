/*
 * Keeps texts in a list, which is what gets stored, and an index from each key to its place in
 * that list. Typed getters and setters convert to and from text and go through GetValue and the
 * text form of SetValue, which saves the whole record. List and index must change together, or a
 * key would lead to another entry's value.
 */
#include "framework/core/data/KFDictionaryData.h"

#include <fmt/format.h>

#include "app/setting/SettingComponent.h"
#include "engine/core/PerRun.h"
#include "framework/core/GameEntryBase.h"

namespace KF {
namespace {

constexpr std::string_view kDictionaryDataSetting = "KFDictionaryData";

struct LoadedDictionaryData {
    LoadedDictionaryData() {
        GameEntryBase::Setting->RestoreObject(kDictionaryDataSetting, data);
        // Only the list is stored, so the index has to be built before the first lookup.
        data.IntDictionaryData();
    }

    KFDictionaryData data;
};

// The default takes the same way as a stored value: for an absent key, 5 is stored as "5" and then
// parsed back. Spaces around a number are accepted.
template <class T>
T GetStoredNumber(KFDictionaryData& store, std::string_view key, T defaultValue) {
    const std::string text = store.GetValue(key, fmt::format("{}", defaultValue));
    const std::optional<T> number = Engine::ParseNumber<T>(Engine::Trim(text));
    if (!number) throw Engine::FieldError(fmt::format("The stored value '{}' of '{}' is not a number.", text, key));
    return *number;
}

}  // namespace

void KFDictionary::ListFields(Engine::Fields& fields) {
    fields("mKey", mKey);
    fields("mValue", mValue);
}

KFDictionaryData& KFDictionaryData::Instance() {
    return Engine::PerRun<LoadedDictionaryData>().data;
}

std::string KFDictionaryData::GetValue(std::string_view key, std::string_view defaultValue) {
    if (!GetDictionary(key)) SetValue(key, defaultValue);
    return GetDictionary(key)->mValue;
}

int KFDictionaryData::GetInt(std::string_view key, int value) {
    return GetStoredNumber(*this, key, value);
}

int64_t KFDictionaryData::GetLong(std::string_view key, int64_t value) {
    return GetStoredNumber(*this, key, value);
}

float KFDictionaryData::GetFloat(std::string_view key, float value) {
    return GetStoredNumber(*this, key, value);
}

bool KFDictionaryData::GetBool(std::string_view key, bool value) {
    // A default of true is stored as "1", the same text that the bool setter writes. A stored "2"
    // also reads as true, while "0" and "-1" read as false.
    return GetInt(key, value) > 0;
}

void KFDictionaryData::SetValue(std::string_view key, std::string_view value) {
    if (const auto place = mDictionary.find(key); place != mDictionary.end()) {
        mList[place->second].mValue = value;
    } else {
        // Not saved here, because the save below serves both branches.
        AddData({std::string(key), std::string(value)}, false);
    }
    SaveData();
}

void KFDictionaryData::SetValue(std::string_view key, int value, bool isAdd) {
    // Added in 64 bits, so the sum itself cannot overflow; the cast then wraps it to int. With 7
    // stored, adding 5 stores "12"; an absent key counts as 0.
    const int64_t sum = int64_t{value} + (isAdd ? GetInt(key, 0) : 0);
    SetValue(key, std::to_string(static_cast<int>(sum)));
}

void KFDictionaryData::SetValue(std::string_view key, int64_t value) {
    SetValue(key, std::to_string(value));
}

void KFDictionaryData::SetValue(std::string_view key, float value) {
    SetValue(key, fmt::format("{}", value));
}

void KFDictionaryData::SetValue(std::string_view key, bool value) {
    SetValue(key, value ? "1" : "0");
}

void KFDictionaryData::SetList(std::string_view key, const std::vector<std::string>& list) {
    SetValue(key, fmt::format("{}", fmt::join(list, ",")));
}

const KFDictionary* KFDictionaryData::GetDictionary(std::string_view key) const {
    const auto place = mDictionary.find(key);
    return place != mDictionary.end() ? &mList[place->second] : nullptr;
}

void KFDictionaryData::AddData(KFDictionary data, bool isSave) {
    // The size before the push is the new entry's place: with three entries stored, the fourth
    // gets place 3.
    if (!mDictionary.emplace(data.mKey, mList.size()).second) {
        throw std::invalid_argument(fmt::format("The key '{}' is already stored.", data.mKey));
    }
    mList.push_back(std::move(data));
    if (isSave) SaveData();
}

void KFDictionaryData::CleanAllData() {
    mList.clear();
    mDictionary.clear();
    SaveData();
}

void KFDictionaryData::SaveData() const {
    GameEntryBase::Setting->SetObject(kDictionaryDataSetting, *this);
}

void KFDictionaryData::IntDictionaryData() {
    mDictionary.clear();
    // The old list is moved out first, so AddData fills an empty one and places count from 0.
    // Entries a=1, b=2, a=3 become a=1 at 0 and b=2 at 1.
    for (KFDictionary& entry : std::exchange(mList, {})) {
        if (!GetDictionary(entry.mKey)) AddData(std::move(entry), false);
    }
}

void KFDictionaryData::ListFields(Engine::Fields& fields) {
    fields("mList", mList);
}

}  // namespace KF
