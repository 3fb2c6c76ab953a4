#include "framework/ui/lists/UICell.h"

namespace KF::UI {

ENGINE_COMPONENT(UICell);

}  // namespace KF::UI
