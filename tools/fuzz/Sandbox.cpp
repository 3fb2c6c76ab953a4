/*
 * Keeps one game alive on a temporary data folder, drives it by text commands and turns what goes
 * wrong into a Finding. Restart, or Start through it, creates the driver that Do and RunUntil use
 * without a check, so one of the two has to come first. Web requests are answered from a string in
 * memory. A failing command or wait looks through the log before it reports itself, so that a
 * logged exception is the finding that gets out.
 */
#include "tools/fuzz/Sandbox.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"

namespace Fuzz {
namespace {

using namespace Engine;

class CannedNetwork : public Network {
public:
    explicit CannedNetwork(std::string reply) : mReply(std::move(reply)) {}

    Reachability GetReachability() const override { return Reachability::LocalNetwork; }
    size_t RequestsInFlight() const override { return 0; }
    void Cancel(std::shared_ptr<HttpExchange> /*exchange*/) override {}

    void Start(std::shared_ptr<HttpExchange> exchange) override {
        // A request with saveTo gets its bytes in that file, and its reply stays untouched.
        if (exchange->request.saveTo.empty()) {
            exchange->reply = mReply;
        } else {
            WriteWholeFile(exchange->request.saveTo, mReply);
        }
        exchange->received = std::ssize(mReply);
        exchange->done = true;
    }

private:
    std::string mReply;
};

}  // namespace

void Require(bool holds, std::string_view promise) {
    if (!holds) throw Finding(fmt::format("It does not hold that {}.", promise));
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view content) {
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void Sandbox::Start() {
    if (!mDriver) Restart("{}");
}

void Sandbox::Restart(std::string_view preferences, const Desktop::SceneConfig& config) {
    // The old game has to end before the next line lets go of the folder it runs on.
    mDriver.reset();
    mData = std::make_unique<TempFolder>();
    WriteWholeFile(mData->Path().string().append(Preferences::kPath), preferences);
    mDriver = std::make_unique<Drive::Driver>(Desktop::Options{.dataDir = mData->Path(), .config = config});
    AnswerRequestsWith({});
    Do("until HomeForm");
    Do("wait 0.5");
}

void Sandbox::AnswerRequestsWith(std::string reply) {
    Host().network = std::make_shared<CannedNetwork>(std::move(reply));
}

void Sandbox::Do(std::string_view command) {
    const Json reply = mDriver->Execute(command);
    if (reply["ok"] == true) return;
    CheckLog();
    throw Finding(fmt::format("'{}' failed: {}", command, DumpJson(reply)));
}

// The flag is a reference because callbacks set it while the frames run.
void Sandbox::RunUntil(const bool& isDone, std::string_view promise) {
    constexpr int kPromptFrames = 4;
    constexpr int kMostFrames = 2000;
    for (int frame = 0; !isDone && frame < kMostFrames; ++frame) {
        // Sent once, after four frames, so what ends sooner never meets it. The limit of 2000
        // frames turns a flag that stays false into a Finding instead of a hang.
        if (frame == kPromptFrames) Do("clock 60");
        mDriver->Frame();
    }
    CheckLog();
    Require(isDone, promise);
}

void Sandbox::CheckLog() {
    // Targets that never start the game still come through here after each input.
    if (!mDriver) return;
    const Json trace = mDriver->Execute("trace");
    for (const Json& entry : trace["entries"]) {
        if (entry.value("level", "") == "exception") throw Finding("An exception in the log: " + DumpJson(entry));
    }
}

}  // namespace Fuzz
