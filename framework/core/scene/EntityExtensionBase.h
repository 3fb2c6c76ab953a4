#pragma once

#include <any>
#include <string_view>

namespace App {
class EntityComponent;
}

namespace KF {

class Entity;

/// What the game does with entities, over the entity manager.
class EntityExtensionBase {
public:
    /// -1, -2 and so on, so that they never meet an id from a table.
    static int GenerateSerialId();
    /// Null unless it is shown.
    static Entity* GetGameEntity(App::EntityComponent& entityComponent, int entityId);

    /// First takes it from the parent that its data names.
    static void HideEntity(App::EntityComponent& entityComponent, Entity& entity);
    static void DetachAndHideEntity(App::EntityComponent& entityComponent, int entityId);
    /// Moves it back under its group's node first.
    static void HideChangeParentEntity(App::EntityComponent& entityComponent, int entityId);
    /// Whether it is shown or still loading.
    static void ForceHideEntity(App::EntityComponent& entityComponent, int entityId);
    static void AttachEntity(App::EntityComponent& entityComponent, Entity& entity, int ownerId,
                             std::string_view parentTransformPath = {}, const std::any& userData = {});
};

}  // namespace KF
