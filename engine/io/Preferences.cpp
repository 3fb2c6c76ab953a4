/*
 * Keeps the preferences in memory in one PreferenceStore per run, to which the public functions
 * forward. The store loads its file through SafeFile when constructed, and a setter only changes
 * the map and marks it as changed. Update, called once a frame, starts a background write of a
 * copy when one is due and collects its result in a later call, so at most one write is under way.
 * Flush writes on the calling thread, and the destructor writes what is left.
 */
#include "engine/io/Preferences.h"

#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "engine/io/SafeFile.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// A value that no key can hold as it stands is mended as a damaged field of a record is: a number is pulled into
/// the range of its type, and anything else is dropped, so that the key reads as its default.
std::optional<PreferenceValue> ReadPreference(const std::string& key, const Json& json, FieldMends& mends) {
    constexpr float kLargestFloat = std::numeric_limits<float>::max();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return std::numeric_limits<float>::quiet_NaN();  // how JSON writes what is not finite
    if (json.is_number_float()) {
        if (const std::optional<float> number = NarrowToFloat(json.get<double>())) return *number;
        mends.push_back(fmt::format("{}: {} is beyond what a number holds", key, json.dump()));
        return json.get<double>() < 0 ? -kLargestFloat : kLargestFloat;
    }
    if (json.is_number_integer()) {
        // The value is narrowed and compared with the original: 5000000000 narrows to 705032704,
        // which differs, so it is mended to the largest int.
        if (json == json.get<int>()) return json.get<int>();
        mends.push_back(fmt::format("{}: {} is beyond what a whole number holds", key, json.dump()));
        // The unsigned test comes first, because an unsigned value beyond the range of int64_t
        // would turn negative in the second test.
        return json.is_number_unsigned() || json.get<int64_t>() > 0 ? std::numeric_limits<int>::max()
                                                                    : std::numeric_limits<int>::min();
    }
    mends.push_back(fmt::format("{}: {} is neither a text nor a number, so it is dropped", key, json.dump()));
    return std::nullopt;
}

PreferenceMap ParsePreferences(const std::string& text, FieldMends& mends) {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw FieldError("It is not a JSON object.");
    PreferenceMap values;
    for (const auto& [key, value] : json.items()) {
        // A dropped key is missing from the map, so the next write leaves it out of the file as
        // well.
        if (std::optional<PreferenceValue> taken = ReadPreference(key, value, mends)) values[key] = std::move(*taken);
    }
    return values;
}

std::string FormatPreferences(const PreferenceMap& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        const float* real = std::get_if<float>(&value);
        json[key] = real ? Json(WidenFloat(*real)) : std::visit([](const auto& held) { return Json(held); }, value);
    }
    return DumpJson(json) + '\n';
}

class PreferenceStore {
public:
    PreferenceStore() {
        FieldMends mends;
        std::string mended;
        mFile.Load([&](const std::string& text) {
            // Load may call this twice, for the file and then for the previous one, and the mends
            // of the first must not be reported for the second.
            mends.clear();
            mValues = ParsePreferences(text, mends);
            mended = text;
        });
        if (mends.empty()) return;
        // The mended values are written back at once, and what the file held is kept for whoever wants it back.
        mChanged = true;
        try {
            Log::Warning("The damaged values of '{}' are mended ({}). The file as it was is kept as '{}'.",
                         Preferences::kPath, fmt::join(mends, "; "), mFile.KeepAside(mended));
        } catch (const FileError& error) {
            Log::Warning("{}", error.what());
        }
    }

    /// Whatever was changed while the run shut down. By now nobody listens to the log.
    ~PreferenceStore() {
        // Waits for a write still under way. If it failed, its values are written once more below.
        if (mWriting.valid() && !mWriting.get().empty()) mChanged = true;
        if (mChanged) Write(mFile, mValues);
    }

    const PreferenceValue* Find(std::string_view key) const {
        const auto entry = mValues.find(key);
        return entry == mValues.end() ? nullptr : &entry->second;
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        // get_if gives null both for a null pointer and for another type, so a missing key and an
        // int read as a float both end in the default.
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : std::move(defaultValue);
    }

    void Set(std::string_view key, PreferenceValue value) {
        // Setting what is already held causes no write. The same number as another type counts as
        // a change, and so does NaN, which never equals itself.
        if (const PreferenceValue* held = Find(key); held && *held == value) return;
        mValues.insert_or_assign(std::string(key), std::move(value));
        mChanged = true;
    }

    // The key is counted as a change only if it was there.
    void Delete(std::string_view key) { mChanged |= mValues.erase(std::string(key)) > 0; }

    void DeleteAll() {
        mChanged |= !mValues.empty();
        mValues.clear();
    }

    void Update() {
        if (mWriting.valid()) {
            const bool isDone = mWriting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            // In lockstep the frame waits for the write in the get below, instead of looking again
            // in a later frame.
            if (!isDone && !Host().lockstep) return FrameDemand::Next();
            Conclude(mWriting.get());
        }
        if (mChanged) FrameDemand::After(mNextWrite - Time::UnscaledNow(), true);
        if (!mChanged || Time::UnscaledNow() < mNextWrite) return;
        // Cleared before the write starts, so that a change made while it runs marks the store
        // again and goes out with the next one.
        mChanged = false;
        mNextWrite = Time::UnscaledNow() + kSecondsBetweenWrites;
        // std::async copies the file and the map, so the worker never reads the map that the
        // setters change.
        mWriting = std::async(std::launch::async, &Write, mFile, mValues);
    }

    bool Flush() {
        // If the background write failed, Conclude marks the store as changed, and the next line
        // tries again at once.
        if (mWriting.valid()) Conclude(mWriting.get());
        if (std::exchange(mChanged, false)) Conclude(Write(mFile, mValues));
        return !mFailing;
    }

    void FlushSoon() {
        // While writes fail, the longer pause before a retry stays in force.
        if (!mFailing) mNextWrite = 0;
    }

private:
    static constexpr double kSecondsBetweenWrites = 0.25;
    static constexpr double kSecondsBeforeRetry = 5;

    /// Gives what went wrong, or nothing.
    static std::string Write(const SafeFile& file, const PreferenceMap& values) {
        try {
            file.Save(FormatPreferences(values));
            return {};
        } catch (const FileError& error) {
            return error.what();
        }
    }

    // Takes the result of each write that Update or Flush made. A failure marks the values as
    // unsaved again and puts off the next try of Update by five seconds. Only the first failure in
    // a row is logged, and a success ends the row.
    void Conclude(const std::string& problem) {
        const bool wasFailing = std::exchange(mFailing, !problem.empty());
        if (!mFailing) return;
        mChanged = true;
        mNextWrite = Time::UnscaledNow() + kSecondsBeforeRetry;
        if (!wasFailing) Log::Warning("The game can not be saved for now. {}", problem);
    }

    SafeFile mFile{Preferences::kPath};
    PreferenceMap mValues;
    // Valid from the start of a background write until its result is taken.
    std::future<std::string> mWriting;
    // On the clock of Time::UnscaledNow. Update starts no write before it, but Flush does not look
    // at it.
    double mNextWrite = 0;
    // True while the map holds something that no write has taken up, or whose write failed.
    bool mChanged = false;
    bool mFailing = false;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return PerRun<PreferenceStore>().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    PerRun<PreferenceStore>().Delete(key);
}

void Preferences::DeleteAll() {
    PerRun<PreferenceStore>().DeleteAll();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return PerRun<PreferenceStore>().Get(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    PerRun<PreferenceStore>().Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return PerRun<PreferenceStore>().Get(key, defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    PerRun<PreferenceStore>().Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return PerRun<PreferenceStore>().Get(key, std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // The text is copied into a std::string, the only text type that the variant holds.
    PerRun<PreferenceStore>().Set(key, std::string(value));
}

std::optional<std::string> Preferences::FindText(std::string_view key) {
    const PreferenceValue* value = PerRun<PreferenceStore>().Find(key);
    if (!value) return std::nullopt;
    // An int 3 gives "3", and a float 0.1 gives "0.1", because fmt writes the shortest text that
    // reads back as the same float.
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

bool Preferences::Flush() {
    return PerRun<PreferenceStore>().Flush();
}

void Preferences::FlushSoon() {
    PerRun<PreferenceStore>().FlushSoon();
}

void Preferences::Update() {
    PerRun<PreferenceStore>().Update();
}

}  // namespace Engine
