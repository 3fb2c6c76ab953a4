#include "framework/ui/lists/UIVertical.h"

namespace KF {

ENGINE_COMPONENT(UIVertical);

}  // namespace KF
