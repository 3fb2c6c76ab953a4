#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Fields;
}

namespace KF {

struct KFDictionary {
    std::string mKey;
    std::string mValue;

    const std::string& Key() const { return mKey; }
    const std::string& Value() const { return mValue; }
    void ListFields(Engine::Fields& fields);
};

/// A few values kept as text in one record of the settings store, which is written at every change. Reading an absent
/// key stores its default; a typed getter throws an Engine::FieldError for a text that is no such number.
class KFDictionaryData {
public:
    /// Loaded on first use. A stored record that cannot be read is set aside, and the store starts empty.
    static KFDictionaryData& Instance();

    std::string GetValue(std::string_view key, std::string_view defaultValue);
    int GetInt(std::string_view key, int value);
    int64_t GetLong(std::string_view key, int64_t value);
    float GetFloat(std::string_view key, float value);
    bool GetBool(std::string_view key, bool value);

    void SetValue(std::string_view key, std::string_view value);
    void SetValue(std::string_view key, const char* value) { SetValue(key, std::string_view(value)); }
    void SetValue(std::string_view key, int value, bool isAdd = false);
    void SetValue(std::string_view key, int64_t value);
    void SetValue(std::string_view key, float value);
    void SetValue(std::string_view key, bool value);
    /// Stores the items joined with commas.
    void SetList(std::string_view key, const std::vector<std::string>& list);

    /// Null when the key is absent; valid until the next change.
    const KFDictionary* GetDictionary(std::string_view key) const;
    /// Throws std::invalid_argument, with nothing changed, when the key is present.
    void AddData(KFDictionary data, bool isSave);
    void CleanAllData();
    void SaveData() const;
    /// Rebuilds the index from the list. Of two entries with one key, the first stays.
    void IntDictionaryData();

    void ListFields(Engine::Fields& fields);

private:
    std::vector<KFDictionary> mList;
    /// Places in mList.
    std::map<std::string, size_t, std::less<>> mDictionary;
};

}  // namespace KF
