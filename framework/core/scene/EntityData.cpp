/*
 * Numbers entity records and resets them for reuse. A record made from a type alone draws its id
 * from the shared serial counter.
 */
#include "framework/core/scene/EntityData.h"

#include "framework/core/scene/EntityExtensionBase.h"

namespace KF {

EntityData::EntityData(int typeId) : EntityData(EntityExtensionBase::GenerateSerialId(), typeId) {}

void EntityData::Fill(int id, int typeId) {
    m_Id = id;
    m_TypeId = typeId;
}

void EntityData::Clear() {
    Fill(0, 0);
    Position = {};
    Rotation = Engine::Quat(0, 0, 0, 0);
    ParentTransform = nullptr;
    ParentEntityId = 0;
}

}  // namespace KF
