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

TEST(HttpFormTest, EscapesReservedAndForeignBytesInLowerCase) {
    EXPECT_EQ(Http::EscapeFormText("a=b+/ é\n(*-._~)"), "a%3db%2b%2f%20%c3%a9%0a(*-._~)");
}

}  // namespace
}  // namespace Engine
