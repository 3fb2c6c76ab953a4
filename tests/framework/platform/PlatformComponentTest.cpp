/*
 * Drives the platform component over a recording shell, from both ends. Outgoing requests are
 * checked by the calls that pile up in the shell until TakeCalls or TakeNamedCalls hands them
 * over. Incoming answers are posted as text with Receive, which also steps the frame that delivers
 * them, so callbacks, stored values and log lines can be checked right after it. A request comes
 * before its answer, because the answer has to find a callback that is already waiting. The
 * callbacks capture locals of the test by reference and must not run after its body ends.
 */
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/records/KFPayData.h"
#include "framework/platform/records/NetLoginData.h"
#include "framework/platform/services/GPLeaderboardService.h"
#include "framework/platform/services/GPSaveGameService.h"
#include "tests/framework/platform/PlatformFixture.h"

namespace KF {
namespace {

using testing::ElementsAre;
using Testing::Platform;

using PlatformComponentTest = Testing::PlatformFixture;

TEST_F(PlatformComponentTest, TheSdksStartOnceARun) {
    // Restart runs after each round. A start flag that outlived it would leave 0 calls in the
    // second round, and no flag at all would give 2 in the first.
    for (int run = 0; run < 2; ++run, Restart()) {
        Platform().InitSdk(0);
        Platform().InitSdk(0);
        EXPECT_EQ(mShell->TakeCalls().size(), 1U);
    }
}

TEST_F(PlatformComponentTest, APaymentAnswerReachesTheBuyerOfItsProductOnce) {
    // Sent before anything is bought, so this text has no callback to reach, and the purchases
    // below must still get their answers.
    Receive("PaymentReturnData", "not JSON, and nothing is pending");
    std::vector<std::pair<int, int>> answers;
    for (const int id : {202, 303}) {
        // The id is captured by value since the callback runs after its loop round is over.
        // Pairing it with the id in the data shows a mixed-up answer as two different numbers.
        Platform().ToPay(id, [&, id](const KFPayData& data) { answers.emplace_back(id, data.mPayId); });
    }
    // The doubled braces are fmt's escape, so the text sent is {"mPayId":202}. The second 202
    // finds its buyer already answered and 7 was not bought, so four messages add two pairs.
    for (const int id : {202, 202, 7, 303}) Receive("PaymentReturnData", fmt::format(R"({{"mPayId":{}}})", id));
    EXPECT_THAT(answers, ElementsAre(std::pair(202, 202), std::pair(303, 303)));
}

TEST_F(PlatformComponentTest, ALoginKeepsItsFirstCallbackAndMayGiveNoAccount) {
    std::vector<std::string> answers;
    const auto note = [&](const NetLoginData* account) {
        // A login without an account arrives as a null pointer, which has to be checked before
        // OpenId is read.
        answers.push_back(account ? fmt::format("{} {}", account->OpenId(), static_cast<int>(account->mState))
                                  : "none");
    };
    Platform().Login(note, 0);
    // The first login is still waiting, so this callback must be dropped; running it fails the
    // test.
    Platform().Login([](const NetLoginData*) { ADD_FAILURE(); }, 0);
    // The text gives state 2 but the callback is expected to see 1, so the state in the message is
    // not what reaches the caller.
    Receive("LoginData", R"({"openid":"ann","mState":2})");
    EXPECT_TRUE(Platform().IsGPLogin);
    // The answer above used up the waiting callback, so this second use of note is accepted. Empty
    // text then counts as an answer without an account, and IsGPLogin falls back to false.
    Platform().Login(note, 0);
    Receive("LoginData", "");
    EXPECT_FALSE(Platform().IsGPLogin);
    EXPECT_THAT(answers, ElementsAre("ann 1", "none"));
}

TEST_F(PlatformComponentTest, RemoteValuesReadAsAnyTypeAndLaterAnswersAddToThem) {
    EXPECT_EQ(Platform().GetConfigInt("n"), 0);
    // For a repeated key the later entry wins, so n reads 12 and not 1. The null entry and the one
    // without a key are passed over without spoiling the rest, and a key without a value reads as
    // 0 or as empty text.
    Receive("FireBaseRemoteConfigData", R"({"mValue":[{"mKey":"n","mValue":"1"},null,{"mValue":"keyless"},
        {"mKey":"n","mValue":"12"},{"mKey":"flag","mValue":"tRue"},{"mKey":"bare"}]})");
    EXPECT_EQ(Platform().GetConfigInt("n"), 12);
    EXPECT_EQ(Platform().GetConfigLong("n"), 12);
    EXPECT_EQ(Platform().GetConfigDouble("n"), 12);
    EXPECT_EQ(Platform().GetConfigInt("bare"), 0);
    EXPECT_EQ(Platform().GetConfigStr("bare"), "");
    EXPECT_EQ(Platform().GetConfigJson("bare"), "");
    EXPECT_EQ(Platform().GetConfigOldLong("bare"), 0);

    // This answer names n alone: flag must survive from the first answer, while n is replaced.
    Receive("FireBaseRemoteConfigData", R"({"mValue":[{"mKey":"n","mValue":"5000000000"}]})");
    EXPECT_TRUE(Platform().GetConfigBool("flag"));
    EXPECT_EQ(Platform().GetConfigLong("n"), 5'000'000'000);
    // 5000000000 is above 2147483647, the largest signed 32-bit number, so this getter gives 0 and
    // logs it, although GetConfigLong returns the value whole. GetConfigInt meets the same value
    // afterwards and must not log it again.
    EXPECT_EQ(Platform().GetConfigOldLong("n"), 0);
    ExpectLogged("The remote value 'n' is not a 32-bit whole number");
    EXPECT_EQ(Platform().GetConfigInt("n"), 0) << "and it is logged only once";
}

TEST_F(PlatformComponentTest, RequestsWithinOneTickGetTheirOwnNamesAndAnswers) {
    std::vector<std::string> answers;
    // The number in a callback name rises by one with each named request, whichever method asks:
    // the two scores end in 0 and 1, LoadTopScores in 2 and ResolvedSnapshot in 3. Without that,
    // both scores would share a name and one answer would be lost.
    Platform().SubmitScoreByCallBack(1, 250, [&](const std::string&) { answers.emplace_back("first"); });
    Platform().SubmitScoreByCallBack(1, 5, [&](const std::string&) { answers.emplace_back("second"); });
    Platform().LoadTopScores(2, "span", "all", 9, false, {});
    Platform().ResolvedSnapshot(true, {});
    // This request carries no callback name, unlike those above, which are given one even for an
    // empty callback.
    Platform().LoadSnapshotByPlayerId();
    // Numbers and booleans travel as quoted text, and the end of their key tells the type, as in
    // score_long. Booleans are spelled True and False here.
    EXPECT_THAT(
        TakeNamedCalls(),
        ElementsAre(
            R"(SubmitScore {"type_int":"1","score_long":"250","callBackName":"SubmitScore_639080208000000000"})",
            R"(SubmitScore {"type_int":"1","score_long":"5","callBackName":"SubmitScore_639080208000000001"})",
            R"(LoadTopScores {"type_int":"2","timeSpan":"span","collection":"all","maxResults_int":"9",)"
            R"("forceReload_boolean":"False","callBackName":"LoadTopScores_639080208000000002"})",
            R"(ResolvedSnapshot {"isSaveConflict_boolean":"True","callBackName":"ResolvedSnapshot_639080208000000003"})",
            R"(LoadSnapshot {"saveName":""})"));

    // Answers are matched by name and not by order, so the second request is answered first. Its
    // repeat finds nothing left, and an object without a name is passed over. DoCustomCallBack
    // then reaches the first request, so both messages look among the same callbacks.
    Receive("PlatformCallBack", R"({"callBackName":"SubmitScore_639080208000000001"})");
    Receive("PlatformCallBack", R"({"callBackName":"SubmitScore_639080208000000001"})");
    Receive("PlatformCallBack", "{}");
    Receive("DoCustomCallBack", R"({"callBackName":"SubmitScore_639080208000000000"})");
    EXPECT_THAT(answers, ElementsAre("second", "first"));
}

TEST_F(PlatformComponentTest, EveryEntryPointSurvivesDamagedAnswersAndTakesTheNextGoodOne) {
    int answered = 0;
    // The generic parameter lets one counter stand in for every callback type below, whether it
    // gets a record, a pointer or text.
    const auto count = [&](const auto&) { ++answered; };
    Platform().ShowAd(AdsType::AT_RewardVideo, "p", count, 0, 0);
    Platform().ToPay(5, count);
    Platform().Login(count, 0);
    Platform().AddCustomCallBack("a", count);
    Platform().AddCustomCallBack("b", count);
    GPSaveGameService::Instance().OnGetSnapshotCallBack = count;
    GPSaveGameService::Instance().OnGetMultipleSnapshotsCallBack = count;

    struct Case {
        std::string method, good, wronglyTyped;
        // How many callbacks the good answer must run; 0 where no callback set up above belongs to
        // the message.
        int callbacks;
    };
    // The third column is well-formed JSON with a value of the wrong type, such as text where a
    // number belongs. It gets past the parser and has to be caught when the record is filled.
    const Case cases[] = {
        {"AdStatusListen", R"({"mType":2})", R"({"mType":"2"})", 0},
        {"OnVideoAdReward", R"({"mPlaceId":"p","mStatus":1})", R"({"mPlaceId":"p","mStatus":true})", 1},
        {"PaymentDataList", R"({"mValue":[{}]})", R"({"mValue":[7]})", 0},
        {"PaymentReturnData", R"({"mPayId":5})", R"({"mPayId":5,"mPurchaseTime":"now"})", 1},
        {"RecheckReturnData", R"({"mPayId":5})", R"({"mPayId":5.5})", 0},
        {"LoginData", R"({"openid":"ann"})", R"({"openid":[]})", 1},
        {"FireBaseRemoteConfigData", R"({"mValue":[]})", R"({"mValue":{}})", 0},
        {"OnGetSnapshot", R"({"status":1})", R"({"isConflict":1})", 1},
        {"OnGetMultipleSnapshots", R"({"snapshotDatas":[{}]})", R"({"snapshotDatas":"none"})", 1},
        {"PlatformCallBack", R"({"callBackName":"a"})", R"({"callBackName":1})", 1},
        {"DoCustomCallBack", R"({"callBackName":"b"})", R"({"callBackName":{}})", 1},
    };
    // The brackets balance, so this is well-formed JSON of 100,000 levels. A reader that calls
    // itself for each level without a limit could run out of stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const Case& test : cases) {
        SCOPED_TRACE(test.method);
        answered = 0;
        // Dropping the last character leaves an object that is never closed, such as {"mType":2
        // without its brace. "[]" parses, but is no object.
        std::vector<std::string> damaged{test.good.substr(0, test.good.size() - 1), test.wronglyTyped, "[]", deep};
        // Empty text is a proper login answer meaning no account. It would run the waiting
        // callback, so it cannot stand among the damaged ones.
        if (test.method != "LoginData") damaged.emplace_back();
        for (const std::string& text : damaged) {
            Receive(test.method, text);
            ExpectLogged(fmt::format("The native message '{}' is damaged", test.method));
        }
        // Damaged texts must neither run the callback nor use it up, or the good answer that
        // follows would find nobody waiting.
        EXPECT_EQ(answered, 0);
        Receive(test.method, test.good);
        EXPECT_EQ(answered, test.callbacks);
    }

    for (const char* method : {"RefreshSubscribeData", "IsOpenDebug", "SimulateBackgroundAction", "BuylyCatchException",
                               "CatchException", "EnterForeground", "RecoveryCheckNetWork"}) {
        // No log line is expected for these receivers; they just have to get through all three
        // texts.
        for (const std::string& text : {std::string(), std::string("{"), deep}) Receive(method, text);
    }
    Receive("ExitGame", "");
    ExpectLogged("The native message 'ExitGame' has no receiver");
}

TEST_F(PlatformComponentTest, APlayersPictureIsCachedAfterItsCallbackUnlessItIsEmpty) {
    auto& service = GPLeaderboardService::Instance();
    std::vector<bool> wasCached;
    // The callback looks into the cache before the new picture is stored. Empty leaves nothing, so
    // the second callback still finds none. The third finds "QQ==" and the fourth "Qg==", which
    // the last empty answer must not replace.
    for (const char* picture : {"", "QQ==", "Qg==", ""}) {
        service.GetLeaderboardPlayIcon(
            "ann", [&](const PlayerIconData&) { wasCached.push_back(service.GetPlayerIconData("ann")); });
        // The request's own text is read back as the answer record, so the answer keeps the
        // callback name it was sent with. Taking the calls in each round makes the newest request
        // number 0.
        auto answer = KFModelBase::Create<PlayerIconData>(mShell->TakeCalls().at(0).Text(1));
        answer.playerIcon = picture;
        Receive("PlatformCallBack", answer.Serialization());
    }
    EXPECT_THAT(wasCached, ElementsAre(false, false, true, true));
    EXPECT_EQ(service.GetPlayerIconData("ann")->playerIcon, "Qg==");
}

TEST_F(PlatformComponentTest, AnalyticsEventsCarryOnlyWhatTheyHave) {
    const auto analytics = AnalyticsBase::Create();
    analytics->SendEvent(7);
    analytics->LevelEnd("one");
    // The success entry is written when it is true and left out when it is false, as the time is
    // when none is given.
    analytics->LevelEnd("two", 90, false);
    // A last argument of false gathers the value without sending it. The first true sends what is
    // gathered in one call, where a later value takes the place of an earlier one: a is 3, not 1.
    // The number n stays out of that call, and c then goes alone because the gathered values are
    // gone.
    analytics->UserSet("a", "1", false);
    analytics->UserAddDic("n", 4, false);
    analytics->UserSet("b", "2", false);
    analytics->UserSet("a", "3", true);
    analytics->UserSet("c", "4", true);
    ParamMap empty;
    // The flag becomes an entry of the map that is passed. With a null map there is nowhere to put
    // it, and the event goes out without parameters.
    Platform().SendEvent("flagged", &empty, true);
    Platform().SendEvent("bare", nullptr, true);
    EXPECT_THAT(TakeNamedCalls(),
                ElementsAre("Event7 ", R"(level_end {"level_name":"one","success_bool":"True"})",
                            R"(level_end {"level_name":"two","kf_time_long":"90"})", R"(userSet {"a":"3","b":"2"})",
                            R"(userSet {"c":"4"})", R"(flagged {"ShuShu":"true"})", "bare "));

    // Each new step sends the row so far, joined by bars. After ten steps nothing more is sent, so
    // steps 10 and 11 add no call and the last one ends at 9.
    for (int step = 0; step < 12; ++step) analytics->NewPlayerStep(std::to_string(step));
    const auto steps = TakeNamedCalls();
    EXPECT_EQ(steps.size(), 10U);
    EXPECT_EQ(steps.back(), R"(step {"step":"0|1|2|3|4|5|6|7|8|9"})");
}

TEST_F(PlatformComponentTest, ACrashRecordLeadsToNoOther) {
    Receive("IsOpenDebug", "1");
    // Recording an exception logs an error itself, so this listener calls straight back into the
    // recording. If that were let through, each record would lead to another without end.
    Engine::Log::Received().Connect(mOwner, [](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Error) Platform().RecordCustomException("Again", entry.message, "");
    });
    Platform().RecordCustomException("Oops", "why", "");
    ExpectLogged("Oops-why");
    EXPECT_EQ(std::ranges::count(mShell->TakeCalls(), "logException", &Testing::RecordingShell::StaticCall::method), 1);
}

}  // namespace
}  // namespace KF
