#include "game/shell/startup/BuiltinDataComponentGame.h"

#include "engine/fields/Fields.h"

namespace KF::Main {

ENGINE_COMPONENT(BuiltinDataComponentGame);

void BuiltinDataComponentGame::ListFields(Engine::Fields& fields) {
    fields("m_UpdateResourceFormTemplate", m_UpdateResourceFormTemplate);
    fields("m_ConfirmFormTemplate", m_ConfirmFormTemplate);
}

}  // namespace KF::Main
