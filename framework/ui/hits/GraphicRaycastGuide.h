#pragma once

#include "engine/scene/Component.h"

namespace KF {

/// Marks a node; it does nothing itself.
class GraphicRaycastGuide : public Engine::Component {};

}  // namespace KF
