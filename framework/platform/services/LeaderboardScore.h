#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/KFModelBase.h"

namespace KF {

/// One player's entry on a leaderboard.
class LeaderboardScore : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    int status = 0;
    std::string playerId;
    std::string callBackName;
    std::string displayRank;
    std::string displayScore;
    int64_t rank = 0;
    int64_t rawScore = 0;
    std::string scoreTag;
    int64_t timestampMillis = 0;
    std::string scoreHolderDisplayName;
};

/// A page of a leaderboard.
class LeaderboardScores : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    std::string callBackName;
    int status = 0;
    std::string leaderboardDisplayName;
    std::vector<LeaderboardScore> scores;
};

/// A player's picture, as an image file in Base64.
class PlayerIconData : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    std::string playerIcon;
    int status = 0;
    std::string callBackName;
    std::string playerId;
};

/// How a submitted score did in one time span.
class ScoreResult : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    std::string formattedScore;
    bool newBest = false;
    int64_t rawScore = 0;
    std::string scoreTag;
};

/// The answer to a submitted score.
class ScoreSubmissionDataResult : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    std::string callBackName;
    int status = 0;
    std::string leaderboardId;
    std::string playerId;
    ScoreResult scoreResultDaily;
    ScoreResult scoreResultWeekly;
    ScoreResult scoreResultAllTime;
};

}  // namespace KF
