#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct HostRequests {
    bool quit = false;
    int frameRate = 60;
};

}  // namespace

void Application::RequestQuit() {
    PerRun<HostRequests>().quit = true;
}

bool Application::IsQuitRequested() {
    return PerRun<HostRequests>().quit;
}

int Application::TargetFrameRate() {
    return PerRun<HostRequests>().frameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    PerRun<HostRequests>().frameRate = std::max(framesPerSecond, 1);
}

}  // namespace Engine
