/*
 * Empties a form of its attached entities before closing it.
 */
#include "game/shell/entity/AttachEntityUI.h"

#include "game/shell/entity/UIEntity.h"

namespace KF::Main {

ENGINE_COMPONENT(AttachEntityUI);

void AttachEntityUI::ClearAttachEntity() {
    // Taken out first, because Despawn erases the entity from AttachEntity and would upset a loop
    // over it.
    const auto attached = std::exchange(AttachEntity, {});
    for (auto entity = attached.rbegin(); entity != attached.rend(); ++entity) {
        if (*entity) (*entity)->Despawn();
    }
}

void AttachEntityUI::Exit() {
    ClearAttachEntity();
    Close(true);
}

}  // namespace KF::Main
