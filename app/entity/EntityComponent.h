#pragma once

#include <any>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/core/Manager.h"
#include "app/entity/Entity.h"
#include "app/event/EventArgs.h"

namespace Engine {
class Layout;
}

namespace App {

class ObjectPool;

struct ShowEntitySuccessEventArgs : TypedEventArgs<ShowEntitySuccessEventArgs> {
    int EntityId = 0;
    Engine::Handle<App::Entity> Entity;
    std::any UserData;
};

struct ShowEntityFailureEventArgs : TypedEventArgs<ShowEntityFailureEventArgs> {
    int EntityId = 0;
    std::string EntityAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

/// The entity manager. It shows layouts in the scene under ids that the caller chooses, and keeps hidden ones to show
/// again.
class EntityComponent : public Manager {
public:
    bool HasEntityGroup(const std::string& name) const { return mGroups.contains(name); }
    void AddEntityGroup(const std::string& name);

    /// The logic is the layout's own Logic, or a new one when it has none. An idle instance shows before the call
    /// returns, a new one on a later frame. One of the two events above follows, unless the load is cancelled.
    template <class Logic>
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, int priority = 0,
                    std::any userData = {}) {
        const auto findLogic = [](Engine::Node& node) -> EntityLogic& { return node.GetOrAddComponent<Logic>(); };
        Show({entityId, assetName, groupName, assetName + typeid(Logic).name(), findLogic, std::move(userData)},
             priority);
    }

    /// Hides it with whatever is attached to it, or cancels its load. False when there was nothing to do.
    bool HideEntity(int entityId, const std::any& userData = {});
    void HideAllLoadedEntities();

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool IsLoadingEntity(int entityId) const { return mLoading.contains(entityId); }
    /// Null unless it is shown.
    Entity* GetEntity(int entityId) const;

    /// Moves the child under the parent's node at that path (empty: its root). Throws an AppError unless both are shown
    /// and the parent is outside the child.
    void AttachEntity(int childEntityId, int parentEntityId, std::string_view parentPath = {},
                      const std::any& userData = {});
    /// Does nothing for an entity that is not attached.
    void DetachEntity(int childEntityId, const std::any& userData = {});

    Stage ShutdownStage() const override { return Stage::Views; }
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnShutdown() override;

private:
    struct Request {
        int entityId = 0;
        std::string assetName;
        std::string groupName;
        /// An instance is only shown again with the logic that it has.
        std::string poolKey;
        EntityLogic& (*findLogic)(Engine::Node&) = nullptr;
        std::any userData;
    };

    void OnFrame() override;
    static ObjectPool& Instances();
    void Show(const Request& request, int priority);
    void Load(const Request& request, int priority);
    void Place(Engine::Node& instance, const Request& request);
    void Fail(const Request& request, const std::string& errorMessage);
    void Detach(Entity& child, const std::any& userData);
    Entity& RequireEntity(int entityId) const;

    std::vector<std::string> mGroupNames;
    std::map<std::string, Engine::Handle<Engine::Node>> mGroups;
    std::map<int, Engine::Handle<Entity>> mShown;
    /// Each load is bound to its entry, and ends when that is erased.
    std::map<int, Engine::Scope> mLoading;
    std::vector<Engine::Handle<Entity>> mToRecycle;
    /// Kept between frames only for its memory.
    std::vector<int> mUpdating;
    bool mIsShuttingDown = false;
};

}  // namespace App
