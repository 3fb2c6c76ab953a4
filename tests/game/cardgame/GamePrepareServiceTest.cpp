/*
 * Checks the way into an online game: the probe of the connection, the match, the veil shown
 * meanwhile and the events reported. HeldNetwork keeps every request open until a test calls
 * Answer, so a probe can succeed, fail, come late or overlap with another. The fixture enters the
 * online room before each test, which then calls GamePrepareService directly. Results are read
 * from the shell's recorded calls, the keys seen by the views and the state of the connecting
 * form.
 */
#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "game/Constant.h"
#include "game/cardgame/GamePrepareService.h"
#include "game/services/player/PlayerService.h"
#include "tests/game/cardgame/CardGameTest.h"

namespace KF::Main {
namespace {

namespace Key = Constant::Notification;

/// Sends nothing, and answers when the test says so.
class HeldNetwork : public Engine::Network {
public:
    Engine::Reachability GetReachability() const override { return Engine::Reachability::LocalNetwork; }
    // Zero even while exchanges are held, so nothing that waits for this number to drop is kept up
    // by them.
    size_t RequestsInFlight() const override { return 0; }
    void Start(std::shared_ptr<Engine::HttpExchange> exchange) override { mExchanges.push_back(std::move(exchange)); }
    // A cancelled exchange stays in the list and is still answered later, which is how the tests
    // get answers to abandoned probes.
    void Cancel(std::shared_ptr<Engine::HttpExchange> /*exchange*/) override {}

    /// The oldest ones, as many as are asked for.
    void Answer(const std::string& error, size_t count = SIZE_MAX) {
        for (const auto& exchange : mExchanges) {
            // Answered ones are passed over before the count is used up, so a count of 1 always
            // means the oldest one still open.
            if (exchange->done) continue;
            if (count-- == 0) return;
            exchange->error = error;
            exchange->reply = "<html/>";
            // Set last, after the error and the reply that it announces. An empty error stands for
            // success.
            exchange->done = true;
        }
    }

    std::vector<std::shared_ptr<Engine::HttpExchange>> mExchanges;
};

class GamePrepareServiceTest : public Testing::CardGameTest {
protected:
    void Configure(Engine::Environment& environment) override {
        CardGameTest::Configure(environment);
        environment.network = mNetwork;
    }

    void Populate() override {
        CardGameTest::Populate();
        GameEntryBase::KFConfig->NetConfigs[KFConstant::Url::OnlineUrl] = "http://127.0.0.1:1/";
        GameEntryBase::KFConfig->ProbeUrls = {"http://127.0.0.1:1/first", "http://127.0.0.1:1/second"};
        // The room is entered last, when the network settings are already in place.
        EnterRoom(kOnlineRoom);
    }

    /// Each event since the last time, with the value of one of its parameters.
    std::vector<std::string> TakeEvents(const std::string& parameter) {
        std::vector<std::string> events;
        // Taking the calls also empties the record, so tests call this with an empty name to drop
        // what came before.
        for (const auto& call : mShell->TakeCalls()) {
            if (call.method != "onEventCount") continue;
            // Text that cannot be parsed does not throw here. It gives a value without parameters,
            // and the event is then listed by its name alone.
            const auto parameters = nlohmann::json::parse(call.Text(1), nullptr, false);
            events.push_back(call.Text(0) +
                             (parameters.contains(parameter) ? " " + parameters.value(parameter, "") : ""));
        }
        return events;
    }

    std::shared_ptr<HeldNetwork> mNetwork = std::make_shared<HeldNetwork>();
};

TEST_F(GamePrepareServiceTest, ReportsTheWaitInTenthsThenSecondsUntilTheProbeIsAnswered) {
    using ::testing::ElementsAre;
    TakeEvents("");
    GamePrepareService::Instance().ToConnectService(0);
    Wait(0.35);
    EXPECT_THAT(TakeEvents("time"), ElementsAre("connect_start_total", "connect_start", "connect_progress 0.1",
                                                "connect_progress 0.2", "connect_progress 0.3"));
    Wait(0.5);
    // Drops the tenths from 0.4 to 0.8, so that the next check starts at 0.9 and sees the change
    // from tenths to whole seconds.
    TakeEvents("");
    Wait(1.5);
    EXPECT_THAT(TakeEvents("time"), ElementsAre("connect_progress 0.9", "connect_progress 1", "connect_progress 2"));

    mNetwork->Answer("");
    Wait(3);
    EXPECT_THAT(TakeEvents("link"), ElementsAre("connect_success", "connect_result_total True", "connect_result True"));
    EXPECT_THAT(mNetwork->mExchanges.back()->request.url, ::testing::EndsWith("/first"));

    // Try 0 asked the first address, and try 3 has to ask the second. The number also comes back
    // in the reported events.
    GamePrepareService::Instance().ToConnectService(3);
    Step(2);
    mNetwork->Answer("Could not connect");
    Wait(0.1);
    EXPECT_THAT(TakeEvents("retry"), ElementsAre("connect_failure", "connect_result_total 3", "connect_result 3"));
    EXPECT_THAT(mNetwork->mExchanges.back()->request.url, ::testing::EndsWith("/second"));
}

TEST_F(GamePrepareServiceTest, AProbeAnsweredAfterTheGameWasLeftIsStillCounted) {
    using ::testing::ElementsAre;
    GamePrepareService::Instance().ToConnectService(2);
    Step(2);
    GoHome();
    TakeEvents("");
    // The result is still reported, but the step after it must not be announced.
    mNetwork->Answer("Could not connect");
    Wait(0.1);
    EXPECT_THAT(TakeEvents("retry"), ElementsAre("connect_failure", "connect_result_total 2", "connect_result 2"));
    EXPECT_EQ(mViews->Count(Key::GP_ConnectServiceSuccess), 0) << "nobody waits for the next step";
}

TEST_F(GamePrepareServiceTest, AProbeOfAWaitingRoomThatWasLeftDoesNotEndTheTryOfTheNextOne) {
    using ::testing::Contains;
    GamePrepareService& prepare = GamePrepareService::Instance();
    prepare.ToConnectService(0);
    Step(2);
    GoHome();
    EnterRoom(kOnlineRoom);
    prepare.ToConnectService(0);
    Step(2);
    TakeEvents("");
    // Answers only the probe of the room that was left. Its success must neither lift the veil nor
    // stop the count of the second try.
    mNetwork->Answer("", 1);
    Wait(1.5);
    EXPECT_TRUE(Ui().IsOpenOrLoading(UIFormId::ConnectingForm)) << "the veil of the try under way is up";
    EXPECT_EQ(mViews->Count(Key::GP_ConnectServiceSuccess), 0);
    EXPECT_THAT(TakeEvents("time"), Contains("connect_progress 1")) << "the try under way is still counted";

    // Now the second probe is answered, and this one ends the wait.
    mNetwork->Answer("");
    Wait(0.1);
    EXPECT_FALSE(Ui().IsOpenOrLoading(UIFormId::ConnectingForm));
    EXPECT_EQ(mViews->Count(Key::GP_ConnectServiceSuccess), 1);
}

TEST_F(GamePrepareServiceTest, TheVeilClosesHoweverTheWaitsOverlap) {
    PlayerService::Instance().Data.SetName("Ada");
    GamePrepareService& prepare = GamePrepareService::Instance();
    const auto veiled = [] { return Ui().IsOpenOrLoading(UIFormId::ConnectingForm); };

    prepare.ToConnectService(0);
    // Two waits share one veil, which has to be gone once both probes are answered.
    prepare.ToConnectService(0);
    EXPECT_TRUE(veiled());
    Step(2);
    mNetwork->Answer("Could not connect");
    Wait(0.1);
    EXPECT_FALSE(veiled());
    // The overlapping tries may announce the step more than once, so only a lower bound is
    // checked.
    EXPECT_GE(mViews->Count(Key::GP_ConnectServiceSuccess), 1) << "although the probe fails";
    EXPECT_EQ(Game().PlayerDataList()[ChairID::Down].mName, "Ada");

    prepare.ToConnectService(0);
    Step(2);
    // The cancelled probe stays open in HeldNetwork, and the answer below reaches both it and the
    // new one.
    prepare.Cancel();
    prepare.ToConnectService(0);
    Step(2);
    mNetwork->Answer("");
    Wait(0.1);
    EXPECT_FALSE(veiled()) << "although the abandoned probe was still under way";

    prepare.ToMatch();
    Wait(0.15);
    EXPECT_TRUE(veiled());
    // A second call during the match must not lead to a second success, nor leave the veil up.
    prepare.ToMatch();
    Wait(2.1);
    EXPECT_FALSE(veiled());
    EXPECT_EQ(mViews->Count(Key::GP_MatchSuccess), 1);

    prepare.ToMatch();
    // Leaving drops the match under way: the count is still 1 after more time than a match takes.
    GoHome();
    EXPECT_FALSE(veiled());
    Wait(3);
    EXPECT_EQ(mViews->Count(Key::GP_MatchSuccess), 1);
}

}  // namespace
}  // namespace KF::Main
