/*
 * Stores the remote configuration by key and reads it back as typed values.
 * FireBaseRemoteConfigData merges each answer into mConfigData, and the getters go through
 * GetFBCData.
 */
#include "engine/fields/Json.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/data/KFValue.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/records/FBCData.h"

namespace KF {

using namespace Engine;

void PlatformComponentBase::FireBaseRemoteConfigData(const std::string& dataStr) {
    // Logged before parsing, so a text that fails to parse has already been passed to the log.
    KFDebug::LogI("{0}-{1}", KFConstant::Config::RemoteConfig, dataStr);
    const auto answer = FromJson<std::optional<KFArray<std::shared_ptr<FBCData>>>>(dataStr, JsonStyle::Mapper);
    if (!answer) return;
    for (const auto& entry : answer->Value()) {
        // Keys absent from this answer keep their earlier entries, and of two entries with one key
        // the later wins. Null or keyless entries are skipped.
        if (entry && entry->mKey) mConfigData[*entry->mKey] = entry;
    }
}

std::shared_ptr<FBCData> PlatformComponentBase::GetFBCData(std::string_view key) const {
    const auto entry = mConfigData.find(key);
    // The caller shares ownership, so its entry outlives a replacement in the map.
    return entry != mConfigData.end() ? entry->second : nullptr;
}

int PlatformComponentBase::GetConfigInt(std::string_view key) const {
    const auto entry = GetFBCData(key);
    return entry ? entry->Int() : 0;
}

int64_t PlatformComponentBase::GetConfigLong(std::string_view key) const {
    const auto entry = GetFBCData(key);
    return entry ? entry->Long() : 0;
}

int64_t PlatformComponentBase::GetConfigOldLong(std::string_view key) const {
    return GetConfigStr(key).empty() ? 0 : GetConfigInt(key);
}

std::string PlatformComponentBase::GetConfigStr(std::string_view key) const {
    const auto entry = GetFBCData(key);
    // A missing key and an entry without a value both read as ""; GetFBCData tells them apart.
    return entry ? entry->Value().value_or("") : "";
}

double PlatformComponentBase::GetConfigDouble(std::string_view key) const {
    const auto entry = GetFBCData(key);
    return entry ? entry->Double() : 0;
}

bool PlatformComponentBase::GetConfigBool(std::string_view key) const {
    const auto entry = GetFBCData(key);
    return entry && entry->Bool();
}

std::string PlatformComponentBase::GetConfigJson(std::string_view key) const {
    return GetConfigStr(key);
}

}  // namespace KF
