/*
 * Runs web requests and downloads against a local test server and checks their order, time limits
 * and effects on files. The fixture subscribes to the success and failure events of both
 * components and adds one text for each to mEnds, in order of arrival. Tests either step until
 * enough ends have come or move the game's time to just before and just after a limit. "/hang" is
 * the address that gives no answer.
 */
#include "app/event/EventComponent.h"
#include "app/web/DownloadComponent.h"
#include "app/web/WebRequestComponent.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "tests/support/AppTest.h"
#include "tests/support/Online.h"

namespace App {
namespace {

using Engine::Files::Read;
using testing::ElementsAre;
using Testing::WebServer;

class WebManagersTest : public Testing::Online<Testing::AppTest> {
protected:
    void SetUp() override {
        Online::SetUp();
        Note<WebRequestSuccessEventArgs>([](const auto& event) { return event.ResponseBytes; });
        Note<WebRequestFailureEventArgs>([](const auto& event) { return event.ErrorMessage; });
        Note<DownloadSuccessEventArgs>([](const auto& event) { return std::to_string(event.CurrentLength); });
        Note<DownloadFailureEventArgs>([](const auto&) { return "failed"; });
        mServer.Answer("/hang", {.fault = WebServer::Fault::Hang});
    }

    // The handler keeps its own copy of describe, since it is called long after Note has returned.
    // The cast to a reference throws if an event's id and type do not match.
    template <class Args>
    void Note(std::function<std::string(const Args&)> describe) {
        Get<EventComponent>().Subscribe(Args::EventId, {mOwner, [this, describe](const EventArgs& event) {
                                                            mEnds.push_back(describe(dynamic_cast<const Args&>(event)));
                                                        }});
    }

    // The count is the total since the test began, not the number of further ends.
    void AwaitEnds(size_t count) {
        StepUntil([&] { return mEnds.size() >= count; });
    }

    std::vector<std::string> mEnds;
};

TEST_F(WebManagersTest, RequestsWaitForAnAgentByPriorityAndTimeOut) {
    // A component of its own, so that its agent count and timeout can be set without touching the
    // game's.
    auto& requests = Engine::Node::Create("One agent").AddComponent<WebRequestComponent>();
    Engine::FromJsonOverwrite(R"({"agentCount": 1, "timeout": 5})", requests);
    mServer.Handle("/echo", [](const WebServer::Request& request) { return WebServer::Reply{request.body}; });
    // Takes the only agent for its full 5 seconds, so the requests added next have to queue.
    requests.AddWebRequest(mServer.Url("/hang"));
    requests.AddWebRequest(mServer.Url("/echo"), {.postData = "low"});
    // Overtakes "low", which was added earlier, through its higher priority. The expected body
    // shows the encoding: a space becomes %20, & becomes %26, and an empty value keeps its "c=".
    requests.AddWebRequest(mServer.Url("/echo"), {.form = WebForm{{"a b", "1&"}, {"c", ""}}, .priority = 1});
    // Removed while it waits, so it gives neither an end nor a remaining request.
    requests.RemoveWebRequest(requests.AddWebRequest(mServer.Url("/echo"), {.postData = "removed"}));
    Wait(4.9);
    EXPECT_THAT(mEnds, ElementsAre());
    Wait(0.1);
    AwaitEnds(3);
    EXPECT_THAT(mEnds, ElementsAre("No whole reply came within 5 s.", "a%20b=1%26&c=", "low"));
    EXPECT_EQ(requests.RequestCount(), 0U);
}

TEST_F(WebManagersTest, ARequestThatGetsNoAnswerFailsWithinAWindowOfTheGamesTime) {
    Get<WebRequestComponent>().AddWebRequest(mServer.Url("/hang"));
    // Stops 0.1 s short of the window; the next wait ends 0.1 s beyond it.
    Wait(Engine::HttpPace{}.window.count() - 0.1);
    EXPECT_THAT(mEnds, ElementsAre());
    Wait(0.2);
    EXPECT_THAT(mEnds, ElementsAre(Engine::HttpPace{}.NoAnswer()));
}

TEST_F(WebManagersTest, OnlyAWholeDownloadReplacesTheOldFile) {
    auto& downloads = Get<DownloadComponent>();
    Engine::Files::Write("/box/file", "old");
    mServer.Answer("/cut", {.body = "new content", .fault = WebServer::Fault::Truncate});
    mServer.Answer("/error", {"sorry", 500});
    mServer.Answer("/good", {"new content"});

    // One at a time: the size is read before the wait, so each round waits for exactly one more
    // end.
    for (const char* path : {"/cut", "/error"}) {
        downloads.AddDownload("/box/file", mServer.Url(path));
        AwaitEnds(mEnds.size() + 1);
    }
    // The address would answer well, so this failure can only come from the path that leads out of
    // the root.
    downloads.AddDownload("/../outside", mServer.Url("/good"));
    downloads.AddDownload("/box/file", mServer.Url("/hang"));
    // Long enough for the silent download to be given up, which makes the fourth failure.
    Wait(30.1);
    EXPECT_THAT(mEnds, ElementsAre("failed", "failed", "failed", "failed"));
    // No partial file may stay beside the old one, whose content is unchanged.
    EXPECT_THAT(Engine::Files::List("/box"), ElementsAre("file"));
    EXPECT_EQ(Read("/box/file"), "old");

    downloads.AddDownload("/box/file", mServer.Url("/good"));
    AwaitEnds(5);
    // "new content" has 11 bytes, and a download's end is noted as its length.
    EXPECT_EQ(mEnds.back(), "11");
    EXPECT_EQ(Read("/box/file"), "new content");
    EXPECT_GT(downloads.CurrentSpeed(), 0) << "a download quicker than a measure of the speed";
}

TEST_F(WebManagersTest, ADownloadKeepsToItsPaceInTheGamesTime) {
    auto& downloads = Get<DownloadComponent>();
    Engine::FromJsonOverwrite(R"({"lowestSpeed": 100, "slowSeconds": 2, "expectedSpeed": 1000})", downloads);
    // The fixture notes a failed download only as "failed", so the message needs a handler of its
    // own. The scope is declared after this vector and therefore ends before it.
    std::vector<std::string> errors;
    const Engine::Scope listening;
    Get<EventComponent>().Subscribe(
        DownloadFailureEventArgs::EventId,
        {listening, [&](const EventArgs& event) {
             errors.push_back(dynamic_cast<const DownloadFailureEventArgs&>(event).ErrorMessage);
         }});
    // The game's clock alone runs on: the network's thread, which keeps to real time, would give up later.
    downloads.AddDownload("/box/silent", mServer.Url("/hang"));
    // The limit is 2 seconds without progress: nothing has failed at 1.9, and the failure is there
    // at 2.1.
    Wait(1.9);
    EXPECT_THAT(mEnds, ElementsAre());
    Wait(0.2);
    EXPECT_THAT(errors, ElementsAre(Engine::HttpPace{100, std::chrono::seconds(2), 1000}.NoAnswer()));

    // Longer than a window, and always above the lowest speed.
    mServer.Answer("/steady", {.body = std::string(3000, 'x'), .fault = WebServer::Fault::Trickle, .rate = 1000});
    // 3000 bytes at 1000 a second take about 3 seconds, past the 2 second window. The wait is for
    // two ends because the silent download left the first.
    downloads.AddDownload("/box/steady", mServer.Url("/steady"), {.longest = 3000});
    AwaitEnds(2);
    EXPECT_EQ(mEnds.back(), "3000");
}

TEST_F(WebManagersTest, ADownloadThatHasAllItsBytesMayTakeItsTimeToFinish) {
    /// Holds the end of the transfer, as writing out a large file does, until it is let go.
    class HeldEnd final : public Engine::HttpFilter {
    public:
        void Pass(std::string_view bytes, const Keep& keep) override { keep(bytes); }
        // Blocks the network's thread, not the test's, so the game's time can go on meanwhile.
        void End() override {
            while (!isLetGo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        // Atomic because the test's thread sets it while the network's thread reads it.
        std::atomic<bool> isLetGo = false;
    };
    // Shared by the transfer and the test. The guard below works because a shared_ptr calls its
    // deleter even for a null pointer, and its copy of the filter keeps the flag alive until then.
    const auto filter = std::make_shared<HeldEnd>();
    // Whatever happens, the network's thread goes on before the test ends.
    const std::shared_ptr<void> letGoAtLast(nullptr, [filter](void*) { filter->isLetGo = true; });

    auto& downloads = Get<DownloadComponent>();
    // Eleven bytes may take twelve seconds in all.
    Engine::FromJsonOverwrite(R"({"lowestSpeed": 100, "slowSeconds": 1, "expectedSpeed": 1})", downloads);
    mServer.Answer("/good", {"new content"});
    std::vector<int64_t> lengths;
    const Engine::Scope listening;
    Get<EventComponent>().Subscribe(
        DownloadUpdateEventArgs::EventId,
        {listening, [&](const EventArgs& event) {
             lengths.push_back(dynamic_cast<const DownloadUpdateEventArgs&>(event).CurrentLength);
         }});
    downloads.AddDownload("/box/file", mServer.Url("/good"), {.longest = 11, .filter = filter});
    // The bytes must all have arrived first, or the wait below would test a slow transfer instead
    // of a slow finish.
    StepUntil([&] { return !lengths.empty() && lengths.back() == 11; });
    // Beyond the 1 second allowed for slowness but within the twelve in all, so the download must
    // still be open.
    Wait(3);
    EXPECT_THAT(mEnds, ElementsAre());
    filter->isLetGo = true;
    AwaitEnds(1);
    EXPECT_THAT(mEnds, ElementsAre("11"));
}

}  // namespace
}  // namespace App
