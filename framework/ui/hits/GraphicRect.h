#pragma once

#include "engine/ui/graphics/HitArea.h"

namespace KF {

/// An invisible rectangle that catches the pointer; the base of those with a hole.
class GraphicRect : public Engine::HitArea {};

}  // namespace KF
