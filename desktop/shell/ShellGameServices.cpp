/*
 * Carries out leaderboard and saved-game actions against two JSON files. Perform picks a handler
 * by the action's name and gives it the parameters as a GameRequest; the handler does its work and
 * sends a record back. Most handlers answer through AnswerGameRequest, which fills in the callback
 * name and status, while LoadLocalSave sends a message of its own. Nothing is kept in memory
 * between requests, so the files are the only state.
 */
#include "desktop/shell/ShellGameServices.h"

#include <fmt/format.h>

#include "desktop/shell/ShellServices.h"
#include "engine/core/Device.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/KFConstant.h"
#include "framework/platform/records/CallBackStatus.h"
#include "framework/platform/services/GPConstant.h"
#include "framework/platform/services/LeaderboardScore.h"
#include "framework/platform/services/SnapshotData.h"

namespace Desktop {

using namespace Engine;

namespace {

namespace Action = KF::KFConstant::ActionName;
namespace Variant = KF::GPConstant::LeaderboardVariant;

constexpr std::string_view kScoresFile = "scores.json";
constexpr std::string_view kSavedGameFile = "saved-game.json";
// 86,400,000.
constexpr int64_t kMillisPerDay = std::chrono::milliseconds(std::chrono::days(1)).count();

// The parameters of all the actions together; each handler reads just the fields it needs. Numbers
// arrive as text, so the score still has to be parsed.
struct GameRequest {
    std::string type;
    std::string score;
    std::string timeSpan;
    std::string playerId;
    std::string saveData;
    std::string saveName;
    std::string callBackName;

    void ListFields(Fields& fields) {
        fields("type_int", type);
        fields("score_long", score);
        fields("timeSpan", timeSpan);
        fields("playerId", playerId);
        fields("saveData", saveData);
        fields("saveName", saveName);
        fields("callBackName", callBackName);
    }
};

/// The best score of each leaderboard and time span.
using BestScores = OrderedMap<std::string, KF::LeaderboardScore>;

int GameStatus(bool succeeded) {
    return static_cast<int>(succeeded ? KF::CallBackStatus::CALL_SUCCESS : KF::CallBackStatus::CALL_FALIED);
}

// Takes any record that has a callBackName, a status and Serialization, by value, so the caller's
// own is not changed. Without a callback name nothing is sent, but the work is done all the same:
// a caller that saves does so while working out the succeeded argument.
void AnswerGameRequest(const GameRequest& request, auto record, bool succeeded) {
    if (request.callBackName.empty()) return;
    record.callBackName = request.callBackName;
    record.status = GameStatus(succeeded);
    ShellServices::Send("PlatformCallBack", record.Serialization());
}

// One leaderboard has up to three entries, one for each time span. Type 5 with a span S is kept
// under "5 S".
std::string BoardKey(const std::string& type, const std::string& timeSpan) {
    return type + " " + timeSpan;
}

/// The number of the day or week that a moment lies in; all time is one period.
int64_t PeriodOf(int64_t millis, const std::string& timeSpan) {
    // Periods are fixed blocks counted from the clock's epoch, not the last 24 hours or seven
    // days. A moment on day 10 gives 10 for daily and 10 / 7 = 1 for weekly, the week that covers
    // days 7 to 13. A score made a minute before midnight UTC is thus out of date a minute after
    // it.
    if (timeSpan == Variant::TimeSpan_TIME_SPAN_DAILY) return millis / kMillisPerDay;
    return timeSpan == Variant::TimeSpan_TIME_SPAN_WEEKLY ? millis / (7 * kMillisPerDay) : 0;
}

std::optional<KF::LeaderboardScore> FindBest(const BestScores& scores, const std::string& type,
                                             const std::string& timeSpan) {
    const auto best = scores.find(BoardKey(type, timeSpan));
    if (best == scores.end()) return std::nullopt;
    // A score from an earlier day or week counts as none. It stays in the file until EnterScore
    // writes over it.
    const bool isCurrent =
        PeriodOf(best->second.timestampMillis, timeSpan) == PeriodOf(ShellServices::NowMillis(), timeSpan);
    return isCurrent ? std::optional(best->second) : std::nullopt;
}

KF::ScoreResult EnterScore(BestScores& scores, const std::string& type, const std::string& timeSpan, int64_t score) {
    // Must come before the lookup below, which adds an empty entry for a new key. It is a copy, so
    // writing to best does not change it.
    const auto before = FindBest(scores, type, timeSpan);
    KF::LeaderboardScore& best = scores[BoardKey(type, timeSpan)];
    KF::ScoreResult result;
    // A tie is not a new best. With 500 stored today, another 500 changes nothing and 501 replaces
    // it; tomorrow even 10 does, as there is no current score by then. An entry just added is
    // always filled in, since before is empty then.
    result.newBest = !before || score > before->rawScore;
    if (result.newBest) {
        best.playerId = Device().uniqueIdentifier;
        best.rank = 1;
        best.displayRank = "1";
        best.rawScore = score;
        best.displayScore = std::to_string(score);
        best.timestampMillis = ShellServices::NowMillis();
    }
    // Reports the best that stands, not the score handed in: 300 against a stored 500 gives 500.
    result.rawScore = best.rawScore;
    result.formattedScore = best.displayScore;
    return result;
}

void SubmitLocalScore(const GameRequest& request) {
    KF::ScoreSubmissionDataResult answer;
    answer.leaderboardId = request.type;
    answer.playerId = Device().uniqueIdentifier;
    // A score that cannot be parsed is answered as failed before the file is touched.
    const std::optional<int64_t> score = ParseNumber<int64_t>(request.score);
    if (!score) return AnswerGameRequest(request, answer, false);

    auto scores = ShellServices::Load<BestScores>(kScoresFile);
    answer.scoreResultDaily = EnterScore(scores, request.type, Variant::TimeSpan_TIME_SPAN_DAILY, *score);
    answer.scoreResultWeekly = EnterScore(scores, request.type, Variant::TimeSpan_TIME_SPAN_WEEKLY, *score);
    answer.scoreResultAllTime = EnterScore(scores, request.type, Variant::TimeSpan_TIME_SPAN_ALL_TIME, *score);
    // All three spans are saved in one write, whose outcome becomes the status. After a failed
    // write the answer still carries the new results, but the file was not updated with them.
    AnswerGameRequest(request, answer, ShellServices::Save(kScoresFile, ToJson(scores)));
}

std::optional<KF::LeaderboardScore> LoadBest(const GameRequest& request) {
    return FindBest(ShellServices::Load<BestScores>(kScoresFile), request.type, request.timeSpan);
}

void LoadLocalScore(const GameRequest& request) {
    const auto best = LoadBest(request);
    // With no current score the answer is a default record with the failed status.
    AnswerGameRequest(request, best.value_or(KF::LeaderboardScore()), best.has_value());
}

void LoadLocalPage(const GameRequest& request) {
    KF::LeaderboardScores page;
    page.leaderboardDisplayName = request.type;
    // The page holds one score at most, so the top scores and those around the player come out the
    // same. An empty page still counts as a success.
    if (const auto best = LoadBest(request)) page.scores.push_back(*best);
    AnswerGameRequest(request, page, true);
}

/// A local player has no picture.
void LoadLocalIcon(const GameRequest& request) {
    KF::PlayerIconData icon;
    icon.playerId = request.playerId;
    AnswerGameRequest(request, icon, false);
}

/// There is one slot, named after the player.
void WriteLocalSave(const GameRequest& request) {
    KF::SnapshotData save;
    // The name in the request is not used. LoadLocalSave compares against this one, so a later
    // request must give the device's identifier or no name.
    save.playerId = save.saveName = Device().uniqueIdentifier;
    save.snapshotData = request.saveData;
    save.snapshotSaveTime = ShellServices::NowMillis();
    KF::SnapshotResult result;
    result.snapshotData = request.saveData;
    AnswerGameRequest(request, result, ShellServices::Save(kSavedGameFile, save.Serialization()));
}

/// One machine has no conflicts: what is stored stands.
void ResolveLocalSave(const GameRequest& request) {
    KF::SnapshotResult result;
    // The data in the request is ignored, and the answer carries the stored data instead.
    result.snapshotData = ShellServices::Load<KF::SnapshotData>(kSavedGameFile).snapshotData;
    AnswerGameRequest(request, result, true);
}

void LoadLocalSave(const GameRequest& request) {
    auto save = ShellServices::Load<KF::SnapshotData>(kSavedGameFile);
    // A save time of 0 marks that nothing has been saved. An empty name matches whatever is
    // stored.
    const bool found = save.snapshotSaveTime != 0 && (request.saveName.empty() || request.saveName == save.saveName);
    // Clears the record so that a save under another name is not sent along with the failed
    // status.
    if (!found) save = {};
    save.status = GameStatus(found);
    // Goes out whether or not the request names a callback.
    ShellServices::Send("OnGetSnapshot", save.Serialization());
}

}  // namespace

void ShellGameServices::Perform(std::string_view action, const std::string& parameters) {
    static const OrderedMap<std::string_view, void (*)(const GameRequest&)> kHandlers{
        {Action::SubmitScore, SubmitLocalScore},         {Action::LoadCurrentPlayerScore, LoadLocalScore},
        {Action::LoadTopScores, LoadLocalPage},          {Action::LoadPlayerCenteredScores, LoadLocalPage},
        {Action::GetLeaderboardPlayIcon, LoadLocalIcon}, {Action::WriteSnapshot, WriteLocalSave},
        {Action::ResolvedSnapshot, ResolveLocalSave},    {Action::LoadSnapshot, LoadLocalSave},
    };
    // The parameters are parsed only for an action in the table, so those of other subjects need
    // not fit GameRequest.
    if (kHandlers.contains(action)) kHandlers.at(action)(FromJson<GameRequest>(parameters));
}

}  // namespace Desktop
