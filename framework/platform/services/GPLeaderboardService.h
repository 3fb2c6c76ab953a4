#pragma once

#include <map>
#include <memory>

#include "framework/core/KFInstance.h"
#include "framework/platform/services/LeaderboardScore.h"
#include "framework/platform/services/RecordCallback.h"

namespace Engine {
class Texture;
}

namespace KF {

/// The platform's leaderboards, and the pictures of the players on them. GPConstant has the texts for `timeSpan` and
/// `collection`.
class GPLeaderboardService : public KFInstance<GPLeaderboardService> {
public:
    void LoadTopScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                       bool forceReload, RecordCallback<LeaderboardScores> callback);
    void SubmitScoreByCallBack(int type, int64_t score, RecordCallback<ScoreSubmissionDataResult> callback);
    void LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                RecordCallback<LeaderboardScore> callback);
    void LoadPlayerCenteredScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                                  bool forceReload, RecordCallback<LeaderboardScores> callback);

    /// Always asks the shell. The picture is cached after the callback has run.
    void GetLeaderboardPlayIcon(const std::string& playerId, RecordCallback<PlayerIconData> callback);
    /// Null when none is cached.
    const PlayerIconData* GetPlayerIconData(const std::string& playerId) const;
    void SetPlayerIconData(const PlayerIconData& data);

    /// The texture takes the size of the image file, whatever `w` and `h` say. Throws when the text holds none.
    static std::shared_ptr<Engine::Texture> Base64StringToTexture(int w, int h, const std::string& base64Str);

private:
    std::map<std::string, PlayerIconData> PlayerIconDict;
};

}  // namespace KF
