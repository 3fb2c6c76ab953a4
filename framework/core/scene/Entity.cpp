/*
 * Takes the data record out of a show request, then names the entity's node and places it by that
 * record. The placing is a free function on the base logic class, so logic that does not derive
 * from this Entity can share it.
 */
#include "framework/core/scene/Entity.h"

#include "app/entity/Entity.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/core/Log.h"

namespace KF {

int Entity::Id() const {
    return GetEntity().Id();
}

void Entity::OnInit(const std::any& userData) {
    EntityLogic::OnInit(userData);
    CachedAnimation = GetNode().GetComponent<Engine::ClipPlayer>();
    CachedAnimator = GetNode().GetComponentInChildren<Engine::ClipPlayer>();
}

void Entity::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    // Replaced on each show, even by null, so that no record of an earlier show lingers.
    m_EntityData = EntityData::From(userData);
    PlaceEntity(*this, m_EntityData.get());
}

void PlaceEntity(App::EntityLogic& logic, const EntityData* data) {
    if (!data) return Engine::Log::Error("Entity data is invalid.");
    logic.GetNode().SetName(fmt::format("[Entity {}]", logic.GetEntity().Id()));
    logic.GetTransform().SetLocalPosition(data->Position);
    // A record that comes from the pool has a rotation of all zeros, which normalises to none.
    logic.GetTransform().SetLocalRotation(glm::normalize(data->Rotation));
}

}  // namespace KF
