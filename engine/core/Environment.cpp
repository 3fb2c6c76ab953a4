#include "engine/core/Environment.h"

#include "engine/core/PerRun.h"

namespace Engine {

Environment& Host() {
    return PerRun<Environment>();
}

const DeviceInfo& Device() {
    return Host().device;
}

int Screen::Width() {
    return Device().screenWidth;
}

int Screen::Height() {
    return Device().screenHeight;
}

ScreenOrientation Screen::Orientation() {
    return Device().orientation;
}

}  // namespace Engine
