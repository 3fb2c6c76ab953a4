/*
 * Runs an httplib server on a thread of its own and answers GET, POST, PUT and DELETE from what a
 * test has registered. Serve turns the incoming request into a Request, ReplyTo records it and
 * finds a Reply from a handler or the folder, and Serve then sends that Reply or acts out its
 * fault. One mutex guards the handlers, folder, recorded requests and stopping flag, which the
 * test's thread shares with the server's threads. The destructor must raise the flag before it
 * stops the server, since waiting replies hold threads.
 */
#include "tests/support/WebServer.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

namespace Testing {
namespace {

// With 40 requests hanging at once, the next connection waits in the queue.
constexpr size_t kThreads = 40;

}  // namespace

struct WebServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::filesystem::path folder;
    std::vector<Request> requests;

    // Recorded before the lookup, so that a request which gets 404 or hangs is listed too.
    Reply ReplyTo(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The lock is still held here, as FileReply reads `folder`.
        if (!handlers.contains(request.path)) return FileReply(request.path);
        // A copy, so that the handler runs unlocked: it may call Handle or Requests itself, and
        // Forget may erase the entry meanwhile.
        const Handler handler = handlers.at(request.path);
        lock.unlock();
        return handler(request);
    }

    // Call with the mutex held. The path starts with a slash, so it is joined as text: `/` on
    // paths would take "/a.txt" as absolute and drop the folder. A directory gets 404.
    Reply FileReply(const std::string& path) const {
        if (folder.empty() || !std::filesystem::is_regular_file(folder.string() + path)) return {.status = 404};
        std::ostringstream content;
        content << std::ifstream(folder.string() + path, std::ios::binary).rdbuf();
        return {content.str()};
    }

    /// True when the server is stopping.
    bool Sleep(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        // Gives the flag's value: false once the time is up, true at once if the stop came
        // earlier.
        return stopped.wait_for(lock, time, [this] { return stopping; });
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // The map keeps one value of a repeated header, and its names are case-sensitive.
        const Reply reply =
            ReplyTo({request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.fault == Fault::Hang) {
            std::unique_lock lock(mutex);
            stopped.wait(lock, [this] { return stopping; });
        } else if (reply.fault == Fault::Truncate) {
            // The promised length is the full size, but a body of 10 bytes sends 5, and the false
            // ends the connection.
            response.set_content_provider(reply.body.size(), "application/octet-stream",
                                          [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        } else if (reply.fault == Fault::Trickle) {
            // A rate of 1000 gives 100 bytes each 100 ms; a rate of 5 gives one byte each 200 ms.
            // The rate must be above zero, being the divisor.
            const auto piece = static_cast<size_t>(std::max(reply.rate / 10, 1));
            const std::chrono::milliseconds pause(1000 * static_cast<int64_t>(piece) / reply.rate);
            response.set_content_provider(
                reply.body.size(), "application/octet-stream",
                [this, body = reply.body, piece, pause](size_t offset, size_t, httplib::DataSink& sink) {
                    // httplib calls this until the whole length is sent, with `offset` counting
                    // what went before. A stop during the pause ends the reply early.
                    return !Sleep(pause) && sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                });
        } else if (reply.pieces) {
            // The pieces must add up to `length`, and none may be empty, or the offset would stand
            // still.
            response.set_content_provider(reply.length, "application/octet-stream",
                                          [pieces = reply.pieces](size_t offset, size_t, httplib::DataSink& sink) {
                                              const std::string piece = pieces(offset);
                                              return sink.write(piece.data(), piece.size());
                                          });
        } else {
            response.set_content(reply.body, "application/octet-stream");
        }
    }
};

WebServer::WebServer() : mState(std::make_unique<State>()) {
    // Writing to a connection that the client has closed could otherwise end the whole process.
    // The setting outlives this server.
    std::signal(SIGPIPE, SIG_IGN);
    httplib::Server& server = mState->server;
    const httplib::Server::Handler serve = [this](const auto& request, auto& response) {
        mState->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A connection that is kept alive would hold up the stop for five seconds.
    server.set_keep_alive_max_count(1);
    // Each request that hangs holds a thread until the server stops.
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // Bound before the thread starts, so that the port is known and a failure throws while there
    // is nothing to join.
    mState->port = server.bind_to_any_port("127.0.0.1");
    if (mState->port < 0) throw std::runtime_error("Can not listen on loopback.");
    // The constructor then waits for the server to run, because stop() does nothing before that
    // and the join would never return.
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // Set under the mutex, or a thread between testing the flag and falling asleep could miss
        // the notification.
        const std::scoped_lock lock(mState->mutex);
        mState->stopping = true;
    }
    mState->stopped.notify_all();
    mState->server.stop();
    mState->thread.join();
}

std::string WebServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mState->port) + path;
}

std::string WebServer::RefusingUrl() {
    // Free ports are not handed out from so low a number, so no WebServer lands on it.
    return "http://127.0.0.1:1/";
}

void WebServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mState->mutex);
    mState->handlers[path] = std::move(handler);
}

// The same reply is given however often the path is asked for.
void WebServer::Answer(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

// The path falls back to the folder's file or 404; an unknown path is no error.
void WebServer::Forget(const std::string& path) {
    const std::scoped_lock lock(mState->mutex);
    mState->handlers.erase(path);
}

void WebServer::ServeFolder(const std::filesystem::path& folder) {
    const std::scoped_lock lock(mState->mutex);
    mState->folder = folder;
}

// A copy, as requests may go on arriving while the test looks at it.
std::vector<WebServer::Request> WebServer::Requests() const {
    const std::scoped_lock lock(mState->mutex);
    return mState->requests;
}

}  // namespace Testing
