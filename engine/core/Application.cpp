/*
 * Keeps the game's requests in one HostRequests. The quit flag and the frame rate wait there until
 * they are read, while an address is passed straight to the listeners of the signal and not
 * stored.
 */
#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct HostRequests {
    bool quit = false;
    int frameRate = 60;
    Signal<const std::string&> url;
};

}  // namespace

void Application::RequestQuit() {
    PerRun<HostRequests>().quit = true;
}

bool Application::IsQuitRequested() {
    return PerRun<HostRequests>().quit;
}

void Application::OpenUrl(const std::string& url) {
    UrlRequested().Emit(url);
}

Signal<const std::string&>& Application::UrlRequested() {
    return PerRun<HostRequests>().url;
}

int Application::TargetFrameRate() {
    return PerRun<HostRequests>().frameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // A request for 0 or -5 is kept as 1.
    PerRun<HostRequests>().frameRate = std::max(framesPerSecond, 1);
}

}  // namespace Engine
