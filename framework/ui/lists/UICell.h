#pragma once

#include "engine/scene/Component.h"

namespace KF::UI {

/// Sits on a scroll list's template; the list hands it to the cell callback.
class UICell : public Engine::Component {
public:
    /// For the screen's own use: the list never sets it.
    int Idx() const { return mIdx; }
    void SetIdx(int idx) { mIdx = idx; }

private:
    int mIdx = 0;
};

}  // namespace KF::UI
