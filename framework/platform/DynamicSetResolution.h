#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace KF {

enum class RAMRunLevel { Default, RAM5M, RAM1G, RAM2G, RAM3G };
constexpr std::string_view EnumNames(RAMRunLevel) {
    return "Default RAM5M RAM1G RAM2G RAM3G";
}

/// Lowers the resolution that is drawn at on a device with little memory, and does so again after each stay in the
/// background.
class DynamicSetResolution : public Engine::Component {
public:
    RAMRunLevel RAMLevel() const { return mRAMLevel; }
    void SetRAMLevel(RAMRunLevel level) { mRAMLevel = level; }

    /// Finds the device's level and that level's design size.
    void CheckRAMRunLevel();
    /// Does nothing when the design is at least as wide as the screen.
    void SetDesignContentScale();

    void ListFields(Engine::Fields& fields) override;

    /// The design size of each level.
    std::array<Engine::Vec2, 5> DesignList;

protected:
    void OnAppPause(bool paused) override;

private:
    void FitDesignTo(glm::ivec2 screen);

    RAMRunLevel mRAMLevel = RAMRunLevel::Default;
    int DesignWidth = 0;
    int DesignHeight = 0;
    /// The lowered resolution; 0 until it has been worked out.
    int ScaleWidth = 0;
    int ScaleHeight = 0;
    bool mDoDesignContentScale = false;
};

}  // namespace KF
