/*
 * Forwards leaderboard requests to the platform component and turns each text answer into a typed
 * record by wrapping the caller's callback in ParsingFor. The requests return nothing, so a result
 * reaches the caller through that callback alone. Player pictures also go into a map by player id,
 * which GetPlayerIconData reads without asking the platform.
 */
#include "framework/platform/services/GPLeaderboardService.h"

#include "engine/render/Texture.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/text/Base64.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {

using namespace Engine;

void GPLeaderboardService::LoadTopScores(int type, const std::string& timeSpan, const std::string& collection,
                                         int maxResults, bool forceReload, RecordCallback<LeaderboardScores> callback) {
    GameEntryBase::Platform->LoadTopScores(type, timeSpan, collection, maxResults, forceReload,
                                           ParsingFor(std::move(callback)));
}

void GPLeaderboardService::SubmitScoreByCallBack(int type, int64_t score,
                                                 RecordCallback<ScoreSubmissionDataResult> callback) {
    GameEntryBase::Platform->SubmitScoreByCallBack(type, score, ParsingFor(std::move(callback)));
}

void GPLeaderboardService::LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                                  RecordCallback<LeaderboardScore> callback) {
    GameEntryBase::Platform->LoadCurrentPlayerScore(type, timeSpan, collection, ParsingFor(std::move(callback)));
}

void GPLeaderboardService::LoadPlayerCenteredScores(int type, const std::string& timeSpan,
                                                    const std::string& collection, int maxResults, bool forceReload,
                                                    RecordCallback<LeaderboardScores> callback) {
    GameEntryBase::Platform->LoadPlayerCenteredScores(type, timeSpan, collection, maxResults, forceReload,
                                                      ParsingFor(std::move(callback)));
}

void GPLeaderboardService::GetLeaderboardPlayIcon(const std::string& playerId,
                                                  RecordCallback<PlayerIconData> callback) {
    // The caller's callback runs first, so a lookup made inside it still finds the older picture
    // or none. It is tested for null here because ParsingFor sees only this lambda, which is never
    // empty.
    auto answerThenCache = [callback = std::move(callback)](const PlayerIconData& data) {
        if (callback) callback(data);
        // An empty picture leaves the cache alone: if "p1" has a picture and a later answer for
        // "p1" has none, the first one stays.
        if (!data.playerIcon.empty()) Instance().SetPlayerIconData(data);
    };
    // The record type is spelled out because it can't be deduced from a lambda.
    GameEntryBase::Platform->GetLeaderboardPlayIcon(playerId, ParsingFor<PlayerIconData>(std::move(answerThenCache)));
}

const PlayerIconData* GPLeaderboardService::GetPlayerIconData(const std::string& playerId) const {
    const auto entry = PlayerIconDict.find(playerId);
    // Points into the map, so it stays valid when other players are added; a new picture for the
    // same player changes the record behind it.
    return entry != PlayerIconDict.end() ? &entry->second : nullptr;
}

void GPLeaderboardService::SetPlayerIconData(const PlayerIconData& data) {
    PlayerIconDict[data.playerId] = data;
}

std::shared_ptr<Texture> GPLeaderboardService::Base64StringToTexture(int /*w*/, int /*h*/,
                                                                     const std::string& base64Str) {
    return Texture::Decode(Base64::Decode(base64Str));
}

}  // namespace KF
