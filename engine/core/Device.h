#pragma once

#include <chrono>
#include <string>

#include "engine/core/Signal.h"

namespace Engine {

enum class DevicePlatform { Linux, Android, IPhone, MacEditor };
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct DeviceInfo {
    std::string productName = "Thirteen Tricks";
    std::string version = "1.0.0";
    DevicePlatform platform = DevicePlatform::Linux;
    std::string model = "Desktop";
    std::string uniqueIdentifier;
    /// In English, as "English" or "Chinese"; "Unknown" when the system names none.
    std::string systemLanguage = "English";
    int memoryMegabytes = 4096;
    /// Local time minus UTC.
    std::chrono::minutes utcOffset{};
    int screenWidth = 1280;
    int screenHeight = 720;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

const DeviceInfo& Device();

/// The device's screen, in pixels. A window shows the whole of it: a resized window gives it the window's size.
namespace Screen {

int Width();
int Height();
ScreenOrientation Orientation();

/// For the display, when it takes another shape. The orientation stays the device's.
void Resize(int width, int height);
/// Raised in the frame after a Resize that changed the size, once the canvases have taken the new shape and before
/// the UI is laid out and drawn. What is laid out from the screen's size at start listens to it, so that a resize
/// leaves the screens as a start at that size would.
Signal<>& Resized();
/// For Runtime: raises Resized when the size has changed since the last call, and then returns true.
bool AnnounceResize();

}  // namespace Screen
}  // namespace Engine
