/*
 * Lists, for each of the two controls, the one field through which a layout fills in its nodes.
 */
#include "framework/ui/utils/ControlDictionaries.h"

#include "engine/fields/Fields.h"

namespace KF {

ENGINE_COMPONENT(KFArrayControl);
ENGINE_COMPONENT(KFDictionaryControl);

void KFArrayControl::ListFields(Engine::Fields& fields) {
    fields("mValue", mValue);
}

void KFDictionaryControl::ListFields(Engine::Fields& fields) {
    fields("m_Value", m_Value);
}

}  // namespace KF
