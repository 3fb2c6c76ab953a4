#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// When set, the reply is written to this real file instead of being kept in memory.
    std::filesystem::path saveTo;
    /// A longer reply is an error.
    int64_t longestReply = int64_t{64} << 20;
};

/// What the network's thread and the one who asked share. `error` and `reply` belong to the thread until `done`.
struct HttpExchange {
    HttpRequest request;
    std::string error;
    std::string reply;
    std::atomic<int64_t> received;
    std::atomic<bool> done;
};

/// One request under way, to be looked at each frame. Dropping it cancels the request.
class Http {
public:
    /// Only http and https, redirects included. What can not be sent is done at once, with an error.
    explicit Http(HttpRequest request);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    bool IsDone() const { return mExchange->done; }
    int64_t ReceivedBytes() const { return mExchange->received; }
    /// Once it is done: empty after a complete reply with a status of success.
    const std::string& Error() const { return mExchange->error; }
    /// Once it is done.
    std::string TakeReply() { return std::move(mExchange->reply); }

    /// An address that a request may go to, or a browser be sent to.
    static bool IsWebAddress(std::string_view url);
    /// The body of a form post: control, non-ASCII and reserved bytes, the '=' too, become lower-case "%xx".
    static std::string EscapeFormText(std::string_view text);

private:
    std::shared_ptr<HttpExchange> mExchange;
};

}  // namespace Engine
