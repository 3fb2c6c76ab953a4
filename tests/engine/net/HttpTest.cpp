/*
 * Exercises single HTTP transfers against a scripted server on the loopback address, and checks
 * which ones end in a reply and which in an error. A test first registers its answers on mServer,
 * then builds an Http and steps the engine until it reports that it is done. The outcome is read
 * from Error() first, since an empty error is what marks a reply as usable. The timing tests also
 * measure how long a stalled transfer is kept, with a margin on both sides.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Http.h"
#include "tests/support/Online.h"

namespace Engine {
namespace {

using Testing::WebServer;

class HttpTest : public Testing::Online<> {
protected:
    /// The reply, or the error.
    std::string Fetch(HttpRequest request) {
        Http http(std::move(request));
        StepUntil([&] { return http.IsDone(); });
        // Both outcomes share one string, so a scripted body must not itself begin with "error: ".
        return http.Error().empty() ? http.TakeReply() : "error: " + http.Error();
    }
};

TEST_F(HttpTest, OnlyAWholeGoodReplyFromAWebAddressSucceeds) {
    std::string elsewhere = mServer.Url("/good");
    elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "0.0.0.0");
    mServer.Answer("/good", {"hello"});
    mServer.Answer("/moved", {.status = 302, .location = "/good"});
    mServer.Answer("/broken", {"sorry", 500});
    mServer.Answer("/cut", {.body = "0123456789", .fault = WebServer::Fault::Truncate});
    mServer.Answer("/to-file", {.status = 302, .location = "file:///etc/passwd"});
    mServer.Answer("/to-elsewhere", {.status = 302, .location = elsewhere});
    mServer.Answer("/circle", {.status = 302, .location = "/circle"});

    EXPECT_EQ(Fetch({mServer.Url("/moved")}), "hello");
    EXPECT_EQ(Fetch({mServer.Url("/broken")}), "error: HTTP status 500");
    // "hello" has 5 bytes, one more than the limit of 4.
    EXPECT_EQ(Fetch({.url = mServer.Url("/good"), .longestReply = 4}),
              "error: The reply is longer than the 4 bytes expected.");
    for (const std::string& url : {mServer.Url("/cut"), mServer.Url("/to-file"), mServer.Url("/to-elsewhere"),
                                   mServer.Url("/circle"), WebServer::RefusingUrl()}) {
        EXPECT_THAT(Fetch({url}), testing::StartsWith("error: ")) << url;
    }
    // These are refused by the constructor itself: the check follows with no step in between. The
    // last one has a line break inside a header value.
    for (const HttpRequest& refused : {HttpRequest{elsewhere}, HttpRequest{"file:///etc/passwd"},
                                       HttpRequest{mServer.Url("/good"), "GET", {{"token", "a\r\nInjected: b"}}}}) {
        const Http http(refused);
        EXPECT_TRUE(http.IsDone() && !http.Error().empty()) << refused.url;
    }
}

TEST_F(HttpTest, DroppingARequestCancelsIt) {
    mServer.Answer("/slow", {.fault = WebServer::Fault::Hang});
    std::optional<Http> http(std::in_place, HttpRequest{mServer.Url("/slow")});
    // Waiting until the server has seen the request makes sure that a transfer really under way is
    // dropped.
    StepUntil([&] { return !mServer.Requests().empty(); });
    EXPECT_EQ(Host().network->RequestsInFlight(), 1U);
    http.reset();
    // The count may fall only some steps after the reset, so it is awaited rather than checked at
    // once.
    StepUntil([&] { return Host().network->RequestsInFlight() == 0; });
}

TEST_F(HttpTest, AServerThatNeverAcceptsIsGivenUpAfterThreeSeconds) {
    struct Socket {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        ~Socket() { close(fd); }
    };
    // A listener whose queue holds one connection, and keeps it: the kernel drops the next one's handshake.
    const Socket listener;
    const Socket queued;
    // Port 0 lets the kernel pick a free port. getsockname writes the choice back into `address`,
    // which both the connection below and the URL then use.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener.fd, generic, length) | listen(listener.fd, 0) | getsockname(listener.fd, generic, &length),
              0);
    ASSERT_EQ(connect(queued.fd, generic, length), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Fetch({fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))}), testing::StartsWith("error: "));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited.count(), 2.9);
    EXPECT_LT(waited.count(), 8);
}

TEST_F(HttpTest, AReplyThatFallsBehindItsPaceIsGivenUp) {
    // libcurl measures the speed once a second, so that a window of one second would see the wait for the first byte.
    const HttpPace pace{.lowestRate = 100, .window = std::chrono::seconds(2), .expectedRate = 1000};
    struct Case {
        std::string path;
        WebServer::Reply reply;
        int64_t longest;
        std::string error;
        double seconds;
    };
    // /trickle sends 10 bytes a second, under the lowest rate of 100, and ends with the window of
    // 2 seconds. /crawl would need 3000 / 500 = 6 seconds; its limit of 5 equals the window plus
    // 3000 / 1000 seconds at the expected rate.
    const std::vector<Case> cases{
        {"/silent", {.fault = WebServer::Fault::Hang}, 3000, pace.NoAnswer(), 2},
        {"/trickle",
         {.body = std::string(300, 'x'), .fault = WebServer::Fault::Trickle, .rate = 10},
         3000,
         pace.TooSlow(),
         2},
        // Above the lowest rate, but slower than a reply of its length may be.
        {"/crawl",
         {.body = std::string(3000, 'x'), .fault = WebServer::Fault::Trickle, .rate = 500},
         3000,
         pace.TooLong(3000),
         5},
    };
    // All three run side by side, so the test lasts about as long as the slowest and not their
    // sum.
    std::vector<std::unique_ptr<Http>> transfers;
    for (const Case& test : cases) {
        mServer.Answer(test.path, test.reply);
        transfers.push_back(std::make_unique<Http>(
            HttpRequest{.url = mServer.Url(test.path), .longestReply = test.longest, .pace = pace}));
    }
    const auto start = std::chrono::steady_clock::now();
    // Zero stands for a transfer that is still running; the first step that finds it done records
    // its time.
    std::vector<double> ended(cases.size());
    StepUntil([&] {
        for (size_t i = 0; i < cases.size(); ++i) {
            if (ended[i] == 0 && transfers[i]->IsDone())
                ended[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        return std::ranges::none_of(ended, [](double seconds) { return seconds == 0; });
    });
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(transfers[i]->Error(), cases[i].error) << cases[i].path;
        EXPECT_GE(ended[i], cases[i].seconds - 0.1) << cases[i].path;
        EXPECT_LT(ended[i], cases[i].seconds + 1.5) << cases[i].path;
    }
}

// A space becomes %20 and not a plus, and é becomes its two UTF-8 bytes, c3 and a9.
TEST(HttpFormTest, EscapesReservedAndForeignBytesInLowerCase) {
    EXPECT_EQ(Http::EscapeFormText("a=b+/ é\n(*-._~)"), "a%3db%2b%2f%20%c3%a9%0a(*-._~)");
}

}  // namespace
}  // namespace Engine
