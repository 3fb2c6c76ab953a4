/*
 * Lists the fields of the leaderboard records by name, each record starting with its base class's.
 * Records nest: a page lists its vector of scores, and a submission lists three results, one for
 * each time span.
 */
#include "framework/platform/services/LeaderboardScore.h"

namespace KF {

void LeaderboardScore::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("status", status);
    fields("playerId", playerId);
    fields("callBackName", callBackName);
    // The display texts are listed beside the numbers `rank` and `rawScore`; neither is worked out
    // from the other here.
    fields("displayRank", displayRank);
    fields("displayScore", displayScore);
    fields("rank", rank);
    fields("rawScore", rawScore);
    fields("scoreTag", scoreTag);
    fields("timestampMillis", timestampMillis);
    fields("scoreHolderDisplayName", scoreHolderDisplayName);
}

void LeaderboardScores::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("callBackName", callBackName);
    // The page's own status, apart from the one that each of its scores has.
    fields("status", status);
    fields("leaderboardDisplayName", leaderboardDisplayName);
    fields("scores", scores);
}

void PlayerIconData::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("playerIcon", playerIcon);
    fields("status", status);
    fields("callBackName", callBackName);
    fields("playerId", playerId);
}

void ScoreResult::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("formattedScore", formattedScore);
    fields("newBest", newBest);
    fields("rawScore", rawScore);
    fields("scoreTag", scoreTag);
}

void ScoreSubmissionDataResult::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("callBackName", callBackName);
    fields("status", status);
    fields("leaderboardId", leaderboardId);
    fields("playerId", playerId);
    // The three results are held by value, so they exist even when nothing has filled them, with
    // `newBest` false and `rawScore` 0.
    fields("scoreResultDaily", scoreResultDaily);
    fields("scoreResultWeekly", scoreResultWeekly);
    fields("scoreResultAllTime", scoreResultAllTime);
}

}  // namespace KF
