/*
 * Picks a design size from the device's memory and asks the renderer for a resolution of that
 * size, stretched to the screen's shape. The fit is worked out against the screen once and kept. A
 * return from the background repeats the request, but only after SetDesignContentScale has been
 * called at least once.
 */
#include "framework/platform/DynamicSetResolution.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/render/Rendering.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(DynamicSetResolution);

void DynamicSetResolution::ListFields(Fields& fields) {
    fields("DesignList", DesignList);
}

// Above 4096 MB no branch matches, so the level keeps the value it had, Default unless SetRAMLevel
// gave another.
void DynamicSetResolution::CheckRAMRunLevel() {
    const int megabytes = Device().memoryMegabytes;
    if (megabytes <= 1024) {
        mRAMLevel = RAMRunLevel::RAM5M;
    } else if (megabytes <= 2048) {
        mRAMLevel = RAMRunLevel::RAM1G;
    } else if (megabytes <= 3072) {
        mRAMLevel = RAMRunLevel::RAM2G;
    } else if (megabytes <= 4096) {
        mRAMLevel = RAMRunLevel::RAM3G;
    }
    // The level is the index into DesignList, so the list must follow the order of the
    // enumerators.
    const auto level = static_cast<size_t>(mRAMLevel);
    DesignWidth = static_cast<int>(DesignList.at(level).x);
    DesignHeight = static_cast<int>(DesignList.at(level).y);
    Log::Info(">>> RAM Level {} / {}", megabytes, Words(EnumNames(mRAMLevel)).at(level));
    Log::Info(">>> DesignWidth {} DesignHeight {}", DesignWidth, DesignHeight);
}

void DynamicSetResolution::SetDesignContentScale() {
    mDoDesignContentScale = true;
    CheckRAMRunLevel();
    const glm::ivec2 current = Rendering::Resolution();
    // Both stay 0 when the design is not narrower than the screen; the next call then tries the
    // fit again.
    if (ScaleWidth == 0 && ScaleHeight == 0) FitDesignTo(current);
    if (ScaleWidth <= 0 || ScaleHeight <= 0) return;

    // The lowest bit flips, so that no request repeats the one before it.
    ScaleWidth ^= 1;
    Log::Info("强制降低分辨率 目标分辨率为：{} {}  当前分辨率：{} {}", ScaleWidth, ScaleHeight, current.x, current.y);
    Rendering::SetResolution(ScaleWidth, ScaleHeight);
}

/// The design grows to the screen's shape.
void DynamicSetResolution::FitDesignTo(glm::ivec2 screen) {
    // A 720x1280 design on a 1080x2160 screen has 0.5625 against 0.5, so its height grows to 1440
    // and the request starts from 720x1440.
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    Vec2 design(DesignWidth, DesignHeight);
    if (design.x / design.y < aspect) {
        design.x = std::floor(aspect * design.y);
    } else if (design.x / design.y > aspect) {
        design.y = std::floor(design.x / aspect);
    }
    if (design.x < static_cast<float>(screen.x)) {
        ScaleWidth = static_cast<int>(design.x);
        ScaleHeight = static_cast<int>(design.y);
    }
}

void DynamicSetResolution::OnAppPause(bool paused) {
    if (!paused && mDoDesignContentScale) SetDesignContentScale();
}

}  // namespace KF
