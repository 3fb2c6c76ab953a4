#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace KF {

/// Saves the screen as a PNG file.
class ScreenShot : public Engine::Component {
public:
    void Shot();

    void ListFields(Engine::Fields& fields) override;

    /// A device path, or one under the persistent data folder. Shot adds ".png" when it is missing.
    std::string Path;
    /// The picture is this many times the screen's size.
    int SuperSize = 1;
};

}  // namespace KF
