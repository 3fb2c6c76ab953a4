/*
 * Drives the command protocol, raw web requests and the network check against a local web server,
 * and compares what is sent, reported and logged. An envelope is handed to the command service,
 * and its callback notes how it ended in a list that the tests read. Replies arrive either over
 * HTTP or straight through Receive, which leaves the network out. Nothing moves by itself: a test
 * has to step frames, wait or advance the clock before it looks at a result. The network check
 * tests reuse the same fixture and add two sites to probe.
 */
#include "engine/time/FrameDemand.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/data/KFValue.h"
#include "framework/core/text/StringUtils.h"
#include "framework/net/CheckNetService.h"
#include "framework/net/CommandDelegate.h"
#include "framework/net/CommandService.h"
#include "framework/net/NetService.h"
#include "framework/net/ServerRecords.h"
#include "framework/platform/PlatformComponentBase.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Online.h"

namespace KF {
namespace {

using StringUtils::CompressString;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Testing::WebServer;

class CommandServiceTest : public Testing::Online<Testing::FrameworkTest> {
protected:
    // The base must run first, as the server and the game entries used below come from its set-up.
    // The addresses can only be filled in here, once the server has one.
    void Populate() override {
        Online::Populate();
        GameEntryBase::WebRequest->SetAgentHelper("KFWebRequestAgentHelper");
        GameEntryBase::KFConfig->NetConfigs["OnlineUrl"] = mServer.Url();
        CommandDelegate::Delegate = mHandler;
    }

    /// Its end is noted as "<command> ok" or "<command> <error code>".
    std::shared_ptr<NetData> Envelope(const std::string& command, NetPayload data = nullptr) {
        // A failed reply carries the NetData itself, from which the code is read, while a good one
        // carries decoded data. The cast throws if a failure brings anything else. The callback
        // holds the fixture's address, so the fixture must outlive the envelope.
        return std::make_shared<NetData>(command, data, [this, command](CallBackStatus status, const std::any& reply) {
            const bool failed = status == CallBackStatus::CALL_FALIED;
            const int code = failed ? std::any_cast<std::shared_ptr<NetData>>(reply)->ErrorCode : 0;
            mEnds.push_back(command + (failed ? " " + std::to_string(code) : " ok"));
            mReply = reply;
        });
    }

    std::shared_ptr<NetData> Send(std::shared_ptr<NetData> envelope) {
        CommandService::Instance().AddCommand(envelope);
        return envelope;
    }

    // Quotes the envelope's Index as mTimestamp, so the envelope must exist before its reply can
    // be written. Doubled braces are fmt's way to write one: command x with Index 7 and data {}
    // gives {"mCommand":"x","mTimestamp":7,"mData":{}}.
    static std::string Message(const NetData& envelope, std::string_view data) {
        return fmt::format(R"({{"mCommand":"{}","mTimestamp":{},"mData":{}}})", envelope.Command, envelope.Index, data);
    }

    // Takes plain text, neither compressed nor checked, so that a test can pass on broken JSON:
    // "{{" becomes {"responseMsg":{{}.
    static void Receive(const std::string& message) {
        CommandService::Instance().AddExecuteCommand(R"({"responseMsg":)" + message + "}");
    }

    /// Registered, but never sent.
    std::shared_ptr<NetData> Pending(const std::string& command) {
        const auto envelope = Envelope(command);
        // Must be set before AddCommand sees the envelope; set later, it could no longer keep the
        // request from going out.
        envelope->RequestStatus = ERequestStatus::RS_URL;
        return Send(envelope);
    }

    CommandDelegate mHandler;
    // In the order the envelopes ended, one entry for each run of a callback, so a callback that
    // runs twice shows up as an extra entry.
    std::vector<std::string> mEnds;
    // Holds the latest reply only; read it before another envelope ends.
    std::any mReply;
};

TEST_F(CommandServiceTest, TheServerReceivesTheProtocolsBytes) {
    // A quote and a backslash in the id show whether the JSON writer escapes both.
    NetData::PlayerId() = "a\"b\\";
    Send(Envelope("uploadData", UploadScoreData{1, 2, 3}));
    // Either end will do, as only the request matters here.
    StepUntil([&] { return !mEnds.empty(); });

    const WebServer::Request request = mServer.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.path, "POST /uploadData.action");
    EXPECT_EQ(request.headers.at("lib-encoding"), "libPeltoZip");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // 1F 8B 08 00 19 86 02 20 00 FF in Base64, whose last digit already holds bits of the stream.
    EXPECT_THAT(request.body, testing::MatchesRegex("requestMsg%3dH4sIABmGAiAA%2f(w|x|y|z|[0-9]|%2b|%2f)"
                                                    "([A-Za-z0-9]|%2b|%2f)+(%3d)*"));

    std::string base64 = request.body.substr(std::string_view("requestMsg%3d").size());
    // Each escape is three characters long and its replacement holds no '%', so no new escape can
    // appear and the inner loop ends.
    for (const auto& [escape, plain] : {std::pair{"%2b", "+"}, {"%2f", "/"}, {"%3d", "="}}) {
        for (size_t at; (at = base64.find(escape)) != std::string::npos;) base64.replace(at, 3, plain);
    }
    EXPECT_EQ(StringUtils::DecompressString(base64),
              R"({"mCommand":"uploadData","mTimestamp":"1","mChannelId":"default",)"
              R"("mData":{"mScore":1,"mCrossId":2,"mType":3},"mDeviceId":"test-device","mPlayerId":"a\"b\\",)"
              R"("mAreaId":"0","mVersion":"1.0.0","mGameId":1})");
}

TEST_F(CommandServiceTest, AReplyIsWrappedByItsTopLevelKeyAndDecoded) {
    const auto bare = Envelope("findMail");
    // The title holds the word responseMsg inside a value. Looking for the word anywhere in the
    // text would take this bare message for a wrapped one.
    const std::string mail = R"({"mValue":[{"mTitle":"about responseMsg"}]})";
    mServer.Answer("/findMail.action", {CompressString(Message(*bare, mail))});
    Send(bare);
    StepUntil([&] { return mEnds.size() == 1; });
    EXPECT_EQ(std::any_cast<KFArray<KFMail>>(mReply)[0].mTitle, "about responseMsg");

    // An mError other than 0 makes a readable reply a failure, and its number becomes the code: 5
    // gives "advice 5".
    const auto wrapped = Envelope("advice");
    mServer.Answer("/advice.action",
                   {CompressString(R"({"responseMsg":)" + Message(*wrapped, R"({"mError":5})") + "}")});
    Send(wrapped);
    StepUntil([&] { return mEnds.size() == 2; });
    EXPECT_THAT(mEnds, ElementsAre("findMail ok", "advice 5"));
}

TEST_F(CommandServiceTest, WhateverTheServerDoesEachCallbackRunsOnce) {
    // Intact JSON, so the replies built from it fail through their status or their damage. Cut to
    // 24 Base64 digits it holds 18 bytes, which ends it early in the compressed stream.
    const std::string good = CompressString(R"({"mCommand":"x","mData":{}})");
    const std::map<std::string, WebServer::Reply> replies{
        {"error", {good, 500}},
        {"empty", {}},
        {"garbage", {"<html>"}},
        {"notJson", {CompressString("<html>")}},
        {"shortGzip", {good.substr(0, 24)}},
        {"truncated", {.body = good, .fault = WebServer::Fault::Truncate}}};
    for (const auto& [command, reply] : replies) {
        mServer.Answer("/" + command + ".action", reply);
        Send(Envelope(command));
    }
    const auto refused = Envelope("refused");
    refused->UrlStr = WebServer::RefusingUrl();
    Send(refused);
    // The byte C3 opens a two-byte UTF-8 character, but a quote follows it. The message quotes the
    // right command and index, so only its text is at fault.
    const auto damaged = Envelope("notUtf8");
    mServer.Answer("/notUtf8.action", {CompressString(Message(*damaged, "{\"mNote\":\"caf\xC3\"}"))});
    Send(damaged);
    // Every request so far has to finish before the hanging one is added, because that one would
    // keep the count above zero.
    StepUntil([&] { return GameEntryBase::WebRequest->RequestCount() == 0; });
    mServer.Answer("/hang.action", {.fault = WebServer::Fault::Hang});
    Send(Envelope("hang"));

    // Requests that fail in transport or by status end their envelopes promptly. The others did
    // get an answer, but not a usable one, and stay pending until they time out.
    Wait(1);
    EXPECT_THAT(mEnds, UnorderedElementsAre("error -404", "truncated -404", "refused -404"));
    // Long enough for the remaining envelopes to time out. The exact list then also shows that the
    // three early failures were not reported again.
    Wait(70);
    EXPECT_THAT(mEnds,
                UnorderedElementsAre("error -404", "truncated -404", "refused -404", "empty -404", "garbage -404",
                                     "notJson -404", "shortGzip -404", "hang -404", "notUtf8 -404"));
    for (const char* command : {"garbage", "notJson", "shortGzip", "notUtf8"}) ExpectLogged(command);
}

TEST_F(CommandServiceTest, ABadReplyOrCallbackNeitherStopsNorRepeatsTheOthers) {
    const auto throwing = Pending("throwing");
    // Replaces the callback on an envelope that is already registered. It makes its note before it
    // throws, so a second run would leave a second "thrown".
    throwing->CallBackFc = [this](auto, const auto&) {
        mEnds.emplace_back("thrown");
        throw std::runtime_error("from the callback");
    };
    const auto last = Pending("last");
    // The first message can not be parsed, and the second parses but is an array where an object
    // is needed. Neither may hold up those behind it.
    Receive("{{");
    Receive("[]");
    Receive(Message(*throwing, "{}"));
    // The pointer made here is gone after the statement, so the service has to keep the envelope
    // alive itself.
    Receive(Message(*Pending("badCode"), R"({"mError":"x"})"));
    Receive(Message(*Pending("checkMail"), R"({"mValue":[]})"));
    Receive(Message(*last, R"({"mError":0})"));
    // A second reply to an envelope that has ended must add nothing.
    Receive(Message(*last, "{}"));
    // Passes the thirty-second limit, so an envelope left pending by mistake would add an entry.
    // Both unusable replies must fail ahead of "last ok", in the order they came.
    Wait(31);
    EXPECT_THAT(mEnds, ElementsAre("thrown", "badCode -404", "checkMail -404", "last ok"));
    ExpectLogged("from the callback");
    ExpectLogged("can not be used");
}

TEST_F(CommandServiceTest, DuplicatesAreRefusedAndOverdueEnvelopesFailOneATick) {
    const auto time = Pending("time");
    const auto duplicate = Envelope("time");
    // The duplicate is refused, yet the pending envelope is expected to carry its Asyn afterwards.
    duplicate->Asyn = false;
    EXPECT_FALSE(CommandService::Instance().CheckCommand(duplicate));
    EXPECT_FALSE(time->Asyn);
    Pending("second");

    // The limit is inclusive: at exactly 5 seconds the command is still refused, and at 5.001 it
    // is let through.
    mClock->Advance(std::chrono::seconds(5));
    EXPECT_FALSE(CommandService::Instance().CheckCommand(time));
    mClock->Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(CommandService::Instance().CheckCommand(time));

    // Both envelopes are now at least 30.001 seconds old and overdue, but one step fails just one
    // of them, and the later one goes first.
    mClock->Advance(std::chrono::seconds(25));
    Step();
    EXPECT_THAT(mEnds, ElementsAre("second -404"));
    Step();
    EXPECT_THAT(mEnds, ElementsAre("second -404", "time -404"));
}

TEST_F(CommandServiceTest, TheTickAsksForFramesOnlyWhileSomethingIsPending) {
    using Engine::FrameDemand::kLongestQuiet;
    // A long quiet time means that nobody asks for the next frame; a value near zero means that
    // somebody does.
    const auto quiet = [] { return Engine::FrameDemand::QuietSecondsUnseen(kLongestQuiet); };
    Step();
    Step();
    EXPECT_GT(quiet(), kLongestQuiet / 2) << "nothing to answer or to wait for";

    Pending("time");
    Step();
    EXPECT_LT(quiet(), 0.02) << "an envelope waits for its answer, or its time-out";
    mClock->Advance(std::chrono::seconds(30));
    Step();
    EXPECT_THAT(mEnds, ElementsAre("time -404"));
    // The step that fails the envelope still had it pending, so the demand is judged after one
    // more.
    Step();
    EXPECT_GT(quiet(), kLongestQuiet / 2) << "it failed, and nothing is left";
}

TEST_F(CommandServiceTest, RawCustomAndRestRequestsGoOutAsAsked) {
    mServer.Answer("/picture", {"bytes"});
    std::string custom;
    NetService::Instance().CustomRequest(
        {mServer.Url("/picture"), [&](const auto& event) { custom = event.ResponseBytes; }});
    StepUntil([&] { return custom == "bytes"; });
    // The part before '#' names the action and the part after it becomes the body, with its space
    // written as %20.
    NetService::Instance().HttpUrl("ping#a c");
    StepUntil([&] { return mServer.Requests().size() == 2; });
    EXPECT_EQ(mServer.Requests()[1].path + " " + mServer.Requests()[1].body, "/ping.action a%20c");

    // A component of its own, so that the other agent helper does not replace the one the game's
    // requests use.
    auto& rest = Engine::Node::Create("Rest").AddComponent<App::WebRequestComponent>();
    rest.SetAgentHelper("KFRestWebRequestAgentHelper");
    // The user data steers the request: requestType picks the method, and token travels as a
    // header.
    rest.AddWebRequest(mServer.Url(),
                       {.postData = "{ }", .userData = std::string(R"({"requestType":"PUT","token":"t"})")});
    StepUntil([&] { return mServer.Requests().size() == 3; });
    const WebServer::Request put = mServer.Requests()[2];
    EXPECT_EQ(put.method + put.body + put.headers.at("token") + put.headers.at("Content-Type"),
              "PUT{ }tapplication/json");
    // Without user data there is no requestType, which is logged.
    rest.AddWebRequest(mServer.Url());
    ExpectLogged("Undefined requestType");
}

class CheckNetServiceTest : public CommandServiceTest {
protected:
    void Populate() override {
        CommandServiceTest::Populate();
        GameEntryBase::KFConfig->ProbeUrls = {mServer.Url("/a"), mServer.Url("/b")};
    }

    void StartCheck() {
        CheckNetService::Instance().StartDoCheckNet([this](bool passed) { mVerdicts.push_back(passed); });
    }

    std::string Probed() const {
        std::string paths;
        for (const auto& request : mServer.Requests()) paths += request.path;
        return paths;
    }

    std::vector<bool> mVerdicts;
};

TEST_F(CheckNetServiceTest, EachSiteGetsThreeTries) {
    // The second call comes while the first check is running and must not start another chain: six
    // probes follow, not twelve.
    StartCheck();
    StartCheck();
    StepUntil([&] { return !mVerdicts.empty(); });
    EXPECT_EQ(Probed(), "/a/a/a/b/b/b");

    // Any page counts as a connection here, even one that is no command reply. Three failures at
    // /a and one success at /b make the ten probes.
    mServer.Answer("/b", {"<html>"});
    StartCheck();
    StepUntil([&] { return mVerdicts.size() == 2; });
    EXPECT_EQ(Probed(), "/a/a/a/b/b/b/a/a/a/b");
    EXPECT_THAT(mVerdicts, ElementsAre(false, true));
    EXPECT_FALSE(mServer.Requests().back().headers.contains("lib-encoding"));
}

TEST_F(CheckNetServiceTest, TwoChainsOfProbesStayInsideTheListAndEnd) {
    StartCheck();
    // Stopping does not take back the chain already under way, so two chains run side by side: 2
    // chains x 2 sites x 3 tries = 12 probes, in no fixed order, but with a single verdict.
    CheckNetService::Instance().StopCheckNet();
    StartCheck();
    int idleFrames = 0;
    // The count may touch zero between two tries, so the chains are taken as ended only after six
    // frames in a row without a request.
    StepUntil([&] { return (idleFrames = GameEntryBase::WebRequest->RequestCount() == 0 ? idleFrames + 1 : 0) > 5; });
    EXPECT_THAT(mVerdicts, ElementsAre(false));
    EXPECT_THAT(Probed(), testing::MatchesRegex("(/a|/b){12}"));
}

TEST_F(CheckNetServiceTest, ThePlatformCallsAFailedCheckOfflineAndChecksAgainAMinuteLater) {
    GameEntryBase::KFConfig->CustomDic["OpenCheckNet"].Bool = true;
    auto& platform = Engine::Node::Create("Platform").AddComponent<PlatformComponentBase>();
    platform.UpdateNetWork();
    // Until the check has its verdict, the network counts as open.
    EXPECT_TRUE(platform.GetNetWorkIsOpen());
    StepUntil([&] { return platform.EnumNetWorkState == EnumNetWorkState::AloneAPPNotNet; });

    mServer.Answer("/a", {"<html>"});
    // The site answers again at once, but the state has to stay offline until the next check,
    // which is due after a minute.
    Wait(59);
    EXPECT_FALSE(platform.GetNetWorkIsOpen());
    StepUntil([&] { return platform.EnumNetWorkState == EnumNetWorkState::Wifi; });
}

}  // namespace
}  // namespace KF
