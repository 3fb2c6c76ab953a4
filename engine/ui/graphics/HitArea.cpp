#include "engine/ui/graphics/HitArea.h"

namespace Engine {

ENGINE_COMPONENT(HitArea);

}  // namespace Engine
