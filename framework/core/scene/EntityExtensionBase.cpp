/*
 * Hands out serial ids and chooses how an entity leaves the scene. The plain hide looks at the
 * entity's data and passes on to the variant that first undoes its attachment; each variant ends
 * in the manager's own hide.
 */
#include "framework/core/scene/EntityExtensionBase.h"

#include "app/entity/EntityComponent.h"
#include "engine/core/PerRun.h"
#include "framework/core/scene/Entity.h"

namespace KF {
namespace {

struct EntitySerial {
    int s_SerialId = 0;
};

}  // namespace

// Decrements before returning, so the first id of a run is -1 and 0 is not handed out by the first
// call.
int EntityExtensionBase::GenerateSerialId() {
    return --Engine::PerRun<EntitySerial>().s_SerialId;
}

// Also null when the entity's logic is of a class that does not derive from this Entity.
Entity* EntityExtensionBase::GetGameEntity(App::EntityComponent& entityComponent, int entityId) {
    const App::Entity* entity = entityComponent.GetEntity(entityId);
    return entity ? dynamic_cast<Entity*>(&entity->Logic()) : nullptr;
}

// A parent entity goes before a parent node: when the data names both, the entity is only
// detached.
void EntityExtensionBase::HideEntity(App::EntityComponent& entityComponent, Entity& entity) {
    const EntityData* data = entity.GetEntityData().get();
    if (data && data->ParentEntityId != 0) {
        DetachAndHideEntity(entityComponent, entity.Id());
    } else if (data && data->ParentTransform) {
        HideChangeParentEntity(entityComponent, entity.Id());
    } else {
        entityComponent.HideEntity(entity.Id());
    }
}

void EntityExtensionBase::DetachAndHideEntity(App::EntityComponent& entityComponent, int entityId) {
    entityComponent.DetachEntity(entityId);
    entityComponent.HideEntity(entityId);
}

void EntityExtensionBase::HideChangeParentEntity(App::EntityComponent& entityComponent, int entityId) {
    // An entity that the manager does not find has no node to move, but the hide is still
    // requested.
    if (const App::Entity* entity = entityComponent.GetEntity(entityId))
        entity->GetNode().SetParent(&entity->GroupNode());
    entityComponent.HideEntity(entityId);
}

// Leaves any parent as it is; use HideEntity for an entity that was attached or moved.
void EntityExtensionBase::ForceHideEntity(App::EntityComponent& entityComponent, int entityId) {
    entityComponent.HideEntity(entityId);
}

void EntityExtensionBase::AttachEntity(App::EntityComponent& entityComponent, Entity& entity, int ownerId,
                                       std::string_view parentTransformPath, const std::any& userData) {
    entityComponent.AttachEntity(entity.Id(), ownerId, parentTransformPath, userData);
}

}  // namespace KF
