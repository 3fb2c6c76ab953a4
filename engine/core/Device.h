#pragma once

#include <chrono>
#include <string>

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

/// The device's screen, in pixels. It keeps its size however the window is resized.
namespace Screen {

int Width();
int Height();
ScreenOrientation Orientation();

}  // namespace Screen
}  // namespace Engine
