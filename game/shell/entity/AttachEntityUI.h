#pragma once

#include <vector>

#include "game/shell/KFForm.h"

namespace KF::Main {

class UIEntity;

/// A form that entities can be shown inside.
class AttachEntityUI : public KFForm {
public:
    /// Despawns them, the last first.
    virtual void ClearAttachEntity();
    /// Clears the entities and closes at once.
    virtual void Exit();

    std::vector<Engine::Handle<UIEntity>> AttachEntity;
};

}  // namespace KF::Main
