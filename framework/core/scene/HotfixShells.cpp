/*
 * Fills, clears and passes on the records that name hot-fix classes, without running anything by
 * those names. An entity takes its logic name when it is initialised and its place each time it is
 * shown.
 */
#include "framework/core/scene/HotfixShells.h"

#include "engine/fields/Fields.h"
#include "framework/core/scene/Entity.h"

namespace KF {

ENGINE_COMPONENT(HotfixRuntimeComponentBase);
ENGINE_COMPONENT(KHFEntityLogic);
ENGINE_COMPONENT(KHFScriptHost);

void HotfixRuntimeComponentBase::ListFields(Engine::Fields& fields) {
    fields("m_HotfixRuntimeMode", m_HotfixRuntimeMode);
}

KHFEntityData& KHFEntityData::Fill(int id, int typeId, std::string hotfixEntityName, std::any userData) {
    EntityData::Fill(id, typeId);
    HotfixEntityName = std::move(hotfixEntityName);
    UserData = std::move(userData);
    return *this;
}

// Drops the user data as well, so that a cleared record keeps no foreign object alive.
void KHFEntityData::Clear() {
    EntityData::Clear();
    HotfixEntityName.clear();
    UserData.reset();
}

void KHFEntityLogic::OnInit(const std::any& userData) {
    EntityLogic::OnInit(userData);
    m_Data = EntityData::From<KHFEntityData>(userData);
    // Copied, so the name outlasts the record, which OnShow replaces. Later shows do not change
    // it.
    if (m_Data) m_HotfixEntityLogicName = m_Data->HotfixEntityName;
}

void KHFEntityLogic::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    // Null when the request carries a plain EntityData; PlaceEntity then logs an error and leaves
    // the node alone.
    m_Data = EntityData::From<KHFEntityData>(userData);
    PlaceEntity(*this, m_Data.get());
}

void KHFScriptHost::ListFields(Engine::Fields& fields) {
    fields("m_HotfixScriptName", m_HotfixScriptName);
    fields("hotfixScriptFullName", hotfixScriptFullName);
}

}  // namespace KF
