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
    EXPECT_EQ(Fetch({.url = mServer.Url("/good"), .longestReply = 4}), "error: The reply is too long.");
    for (const std::string& url : {mServer.Url("/cut"), mServer.Url("/to-file"), mServer.Url("/to-elsewhere"),
                                   mServer.Url("/circle"), WebServer::RefusingUrl()}) {
        EXPECT_THAT(Fetch({url}), testing::StartsWith("error: ")) << url;
    }
    for (const HttpRequest& refused : {HttpRequest{elsewhere}, HttpRequest{"file:///etc/passwd"},
                                       HttpRequest{mServer.Url("/good"), "GET", {{"token", "a\r\nInjected: b"}}}}) {
        const Http http(refused);
        EXPECT_TRUE(http.IsDone() && !http.Error().empty()) << refused.url;
    }
}

TEST_F(HttpTest, DroppingARequestCancelsIt) {
    mServer.Answer("/slow", {.fault = WebServer::Fault::Hang});
    std::optional<Http> http(std::in_place, HttpRequest{mServer.Url("/slow")});
    StepUntil([&] { return !mServer.Requests().empty(); });
    EXPECT_EQ(Host().network->RequestsInFlight(), 1U);
    http.reset();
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

TEST(HttpFormTest, EscapesReservedAndForeignBytesInLowerCase) {
    EXPECT_EQ(Http::EscapeFormText("a=b+/ é\n(*-._~)"), "a%3db%2b%2f%20%c3%a9%0a(*-._~)");
}

}  // namespace
}  // namespace Engine
