/*
 * Runs the ad-free period on lengths from the remote configuration, with built-in defaults behind
 * them. Each change goes to one NoADsInfo in the player's record, which GetAddNoADs creates on
 * first use. Configured lengths are in seconds and the stored times in milliseconds. CDEndTime
 * serves both the cooldown and the check for today's free period.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fields/Json.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/RemoteKey.h"
#include "game/services/StoredTime.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"

using namespace Engine;

namespace KF::Main {

void CloseADData::ListFields(Fields& fields) {
    fields("CloseAD_time", CloseAD_time);
    fields("CloseAD_Add_time", CloseAD_Add_time);
    fields("CloseAD_CD_time", CloseAD_CD_time);
}

const std::optional<CloseADData>& PlayerService::GetCloseADData() {
    if (mCloseADData) return mCloseADData;
    const std::string text = GameEntry::Platform->GetConfigStr(RemoteKey::kAdFreePeriod);
    try {
        // Only a value that was read is kept. After an empty or unreadable text the next call asks
        // the platform again.
        if (!text.empty()) mCloseADData = FromJson<CloseADData>(text, JsonStyle::Mapper);
    } catch (const FieldError& error) {
        Log::Warning("The remote value '{}' is unreadable. {}", RemoteKey::kAdFreePeriod, error.what());
    }
    return mCloseADData;
}

int PlayerService::CloseADSeconds(int CloseADData::*length, int fallback) {
    // Without a configuration each length reads as 0, which selects the fallback.
    const int seconds = GetCloseADData().value_or(CloseADData()).*length;
    return seconds != 0 ? seconds : fallback;
}

int PlayerService::GetCloseAD_time() {
    return CloseADSeconds(&CloseADData::CloseAD_time, CLOSEAD_TIME);
}

int PlayerService::GetCloseAD_Add_time() {
    return CloseADSeconds(&CloseADData::CloseAD_Add_time, CLOSEAD_ADD_TIME);
}

int PlayerService::GetCloseAD_CD_time() {
    return CloseADSeconds(&CloseADData::CloseAD_CD_time, CLOSEAD_CD_TIME);
}

std::shared_ptr<UserData::NoADsInfo> PlayerService::GetAddNoADs() {
    if (!Data.NoADs()) {
        Data.SetNoADs(std::make_shared<UserData::NoADsInfo>());
        Save();
    }
    return Data.NoADs();
}

void PlayerService::AddNoADs(bool isOpen) {
    constexpr float kTriggerShare = 0.3f;
    const auto info = GetAddNoADs();
    const int64_t now = KFTimeUtils::CurrentTimeMillis();
    if (isOpen) {
        const int64_t length = GetCloseAD_time() * kMillisPerSecond;
        info->SetEndTime(now + length);
        // For a length of 300 seconds this is 90000 of 300000 milliseconds.
        info->SetTriggerValue(static_cast<int>(static_cast<float>(length) * kTriggerShare));
    } else {
        // A running period grows from its end, a finished one from now. With 100 seconds left, 300
        // more make 400. The trigger value stays as it was.
        info->SetEndTime(std::max(info->EndTime(), now) + GetCloseAD_Add_time() * kMillisPerSecond);
    }
    // Measured from now, so after an extension it covers the time still left and not what has
    // already passed.
    info->SetEffectiveTotalDuration(static_cast<double>(info->EndTime() - now));
    Save();
}

void PlayerService::OpenNoADsCD() {
    GetAddNoADs()->SetCDEndTime(KFTimeUtils::CurrentTimeMillis() + GetCloseAD_CD_time() * kMillisPerSecond);
    Save();
}

bool PlayerService::IsGetFreeNoADs() {
    return IsStoredTimeToday(GetAddNoADs()->CDEndTime());
}

void PlayerService::SetFreeNoADs() {
    // The current time serves as a stamp of the day, which makes IsGetFreeNoADs true until the
    // date changes.
    GetAddNoADs()->SetCDEndTime(KFTimeUtils::CurrentTimeMillis());
    Save();
}

}  // namespace KF::Main
