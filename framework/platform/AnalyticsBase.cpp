/*
 * Turns game happenings into named events with text parameters and hands them to the platform
 * component. Most helpers borrow a map from the platform, fill it, send it through OnEvent and
 * give it back for reuse. User properties take another path: they gather in one batch per kind and
 * go out as JSON when a call asks for the update.
 */
#include "framework/platform/AnalyticsBase.h"

#include <fmt/format.h>

#include "framework/core/GameEntryBase.h"
#include "framework/core/text/KFString.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {
namespace {

constexpr char kGameEventKey[] = "game_event";
constexpr char kLevelNameKey[] = "level_name";

// Takes the map over and lends OnEvent a pointer to it. The map is recycled right after, so a
// receiver must not keep that pointer.
void SendPooledEvent(AnalyticsBase& analytics, const std::string& eventName, ParamMap param) {
    analytics.OnEvent(eventName, &param);
    GameEntryBase::Platform->RecycleDic(std::move(param));
}

void SendEventWith(AnalyticsBase& analytics, const std::string& eventName, const std::string& key,
                   const std::string& value) {
    ParamMap param = GameEntryBase::Platform->ParamDic();
    param[key] = value;
    SendPooledEvent(analytics, eventName, std::move(param));
}

// Adds a property to the batch, which is made on first use. Setting "a" with isUpdate false and
// then "b" with true sends both in one call; a property set twice before that keeps its last
// value.
void GatherUserProperty(std::optional<ParamMap>& batch, const std::string& batchName, const std::string& property,
                        const std::string& value, bool isUpdate) {
    PlatformComponentBase& platform = *GameEntryBase::Platform;
    if (!batch) batch = platform.ParamDic();
    (*batch)[property] = value;
    if (!isUpdate) return;
    platform.OnUserProperty(batchName, KFString::ToJson(*batch));
    // The exchange empties the batch as its map is given back, so the next property starts with a
    // newly borrowed map and nothing is sent twice.
    platform.RecycleDic(*std::exchange(batch, std::nullopt));
}

}  // namespace

std::shared_ptr<AnalyticsBase> AnalyticsBase::Create() {
    return std::make_shared<AnalyticsBase>();
}

void AnalyticsBase::SendEvent(int id) {
    // An event sent by id alone has no parameters, so OnEvent has to accept null.
    OnEvent(EventIdToName(id), nullptr);
}

void AnalyticsBase::SendEvent(const std::string& eventName, ParamMap* param) {
    GameEntryBase::Platform->SendEvent(eventName, param, false);
}

void AnalyticsBase::OnEvent(const std::string& eventName, ParamMap* param) {
    GameEntryBase::Platform->SendEvent(eventName, param, false);
}

void AnalyticsBase::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    GameEntryBase::Platform->OnEventUserProperty(eventName, param);
}

void AnalyticsBase::SendEvent(int id, const std::string& key, const std::string& value) {
    SendEvent(EventIdToName(id), key, value);
}

void AnalyticsBase::SendEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    SendEventWith(*this, eventName, key, value);
}

// The number is put straight behind the word: 7 gives "Event7".
std::string AnalyticsBase::EventIdToName(int id) const {
    return fmt::format("Event{}", id);
}

void AnalyticsBase::LevelStart(const std::string& levelName) {
    SendEventWith(*this, "level_start", kLevelNameKey, levelName);
}

void AnalyticsBase::LevelEnd(const std::string& levelName) {
    // The time of 0 means "not measured" and keeps the time parameter out of the event.
    LevelEnd(levelName, 0, true);
}

void AnalyticsBase::LevelEnd(const std::string& levelName, int64_t time, bool success) {
    ParamMap param = GameEntryBase::Platform->ParamDic();
    param[kLevelNameKey] = levelName;
    // A failed level is marked by the absence of this key, not by a false value.
    if (success) param["success_bool"] = ToText(true);
    if (time > 0) param["kf_time_long"] = std::to_string(time);
    SendPooledEvent(*this, "level_end", std::move(param));
}

void AnalyticsBase::DimensionName(const std::string& evetName, const std::string& name) {
    SendEventWith(*this, evetName, "kf_name", name);
}

void AnalyticsBase::DimensionTime(const std::string& evetName, const std::string& time) {
    SendEventWith(*this, evetName, "kf_time", time);
}

void AnalyticsBase::NewPlayerStep(const std::string& stepName) {
    // Steps past the maximum are dropped without an event, which bounds the growing text.
    if (m_NewPlayerStepIndex > m_NewPlayerStepMaX) return;
    // The separator goes in front of each step after index 1. From index 1 and an empty text,
    // steps "a" and "b" send "a" and then "a|b", so each event carries the path so far.
    if (m_NewPlayerStepIndex > 1) m_NewPlayerStepStr += '|';
    m_NewPlayerStepStr += stepName;
    ++m_NewPlayerStepIndex;
    SendEventWith(*this, "step", "step", m_NewPlayerStepStr);
}

void AnalyticsBase::OnPageStart(const std::string& viewName) {
    SendEventWith(*this, viewName + "_Start", kGameEventKey, "1");
}

void AnalyticsBase::OnPageEnd(const std::string& viewName) {
    SendEventWith(*this, viewName + "_End", kGameEventKey, "1");
}

void AnalyticsBase::UserFunnel(const std::string& viewName) {
    SendEventWith(*this, viewName, kGameEventKey, "1");
}

void AnalyticsBase::UserSet(const std::string& property, const std::string& vaule, bool isUpdate) {
    GatherUserProperty(userSetDic, "userSet", property, vaule, isUpdate);
}

void AnalyticsBase::UserSetOnce(const std::string& property, const std::string& vaule, bool isUpdate) {
    GatherUserProperty(userSetOnceDic, "userSetOnce", property, vaule, isUpdate);
}

void AnalyticsBase::UserAddDic(const std::string& property, int vaule, bool isUpdate) {
    // The number is stored as text because it shares the text map of the other batches.
    GatherUserProperty(userAddDic, "userAdd", property, std::to_string(vaule), isUpdate);
}

void AnalyticsBase::UserPublic(const std::string& property, const std::string& vaule, bool isUpdate) {
    GatherUserProperty(userPublicDic, "userPublic", property, vaule, isUpdate);
}

}  // namespace KF
