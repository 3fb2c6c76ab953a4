#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// How slowly a reply may come before the transfer is given up.
struct HttpPace {
    /// Fewer bytes than this a second, over a window, end a transfer. The wait for the first byte counts.
    int64_t lowestRate = 1024;
    std::chrono::seconds window{8};
    /// And none takes longer than a window and the time its longest reply takes at this rate.
    int64_t expectedRate = 8 * 1024;

    std::chrono::milliseconds LongestFor(int64_t bytes) const;

    /// What each of those endings is called.
    std::string NoAnswer() const;
    std::string TooSlow() const;
    std::string TooLong(int64_t bytes) const;
};

/// Stands between a reply and where it is kept, on the network's thread, to check or change the bytes as they come.
/// Throwing a std::exception ends the transfer with the exception's text as its error.
class HttpFilter {
public:
    using Keep = std::function<void(std::string_view bytes)>;

    virtual ~HttpFilter() = default;
    /// Hands what is to be kept on, in pieces of any size.
    virtual void Pass(std::string_view bytes, const Keep& keep) = 0;
    /// After the last byte of a whole reply.
    virtual void End() = 0;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// When set, the reply is written to this real file instead of being kept in memory.
    std::filesystem::path saveTo;
    /// A longer reply is an error.
    int64_t longestReply = int64_t{64} << 20;
    HttpPace pace;
    /// Null keeps the reply as it comes.
    std::shared_ptr<HttpFilter> filter;
};

/// What the network's thread and the one who asked share. `error` and `reply` belong to the thread until `done`.
struct HttpExchange {
    HttpRequest request;
    std::string error;
    std::string reply;
    std::atomic<int64_t> received;
    /// Some header has come.
    std::atomic<bool> answered;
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
    /// Whether the server has begun to answer.
    bool HasAnswered() const { return mExchange->answered; }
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
