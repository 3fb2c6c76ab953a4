#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free loopback port. A path without an answer gets 404.
class WebServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    enum class Fault {
        None,
        /// Never answers.
        Hang,
        /// Promises the whole body and closes after half of it.
        Truncate,
        /// Sends the body at `rate`, a tenth of a second's worth at a time.
        Trickle,
    };

    struct Reply {
        std::string body;
        int status = 200;
        Fault fault = Fault::None;
        /// For a redirect.
        std::string location;
        /// Bytes a second, for a trickle.
        int rate = 1;
        /// In place of the body: one of `length` bytes, each piece made as it is sent, from where it begins.
        std::function<std::string(size_t offset)> pieces;
        size_t length = 0;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    WebServer();
    ~WebServer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(const std::string& path = "/") const;
    /// An address on which nothing listens.
    static std::string RefusingUrl();

    /// Each replaces the path's earlier answer, and goes before a served folder's file.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, Reply reply);
    void Forget(const std::string& path);
    /// As a static web server would.
    void ServeFolder(const std::filesystem::path& folder);

    /// All that arrived so far, oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> mState;
};

}  // namespace Testing
