#pragma once

#include "engine/scene/Component.h"

namespace KF {

/// Lets the pointer through the image on its node wherever that is less than half opaque.
class UIAlphaButton : public Engine::Component {
protected:
    void OnStart() override;
};

}  // namespace KF
