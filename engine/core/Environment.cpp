/*
 * Holds the run's Environment and answers questions about the device and screen from it. Resize
 * stores a new size at once but only sets a flag; AnnounceResize turns that into one signal,
 * however many resizes came between.
 */
#include "engine/core/Environment.h"

#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct ScreenSignals {
    Signal<> resized;
    bool isResized = false;
};

}  // namespace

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

void Screen::Resize(int width, int height) {
    DeviceInfo& device = Host().device;
    // Clamped before the comparison, so a repeated 0 by 0 equals the stored 1 by 1 and sets no
    // flag.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (device.screenWidth == width && device.screenHeight == height) return;
    device.screenWidth = width;
    device.screenHeight = height;
    PerRun<ScreenSignals>().isResized = true;
}

Signal<>& Screen::Resized() {
    return PerRun<ScreenSignals>().resized;
}

bool Screen::AnnounceResize() {
    ScreenSignals& signals = PerRun<ScreenSignals>();
    // Cleared before the listeners run, so a Resize made by one of them is announced at the next
    // call.
    if (!std::exchange(signals.isResized, false)) return false;
    signals.resized.Emit();
    return true;
}

}  // namespace Engine
