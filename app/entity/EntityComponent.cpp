/*
 * Shows layout instances as entities under the caller's ids and recycles them through an object
 * pool. Show takes an idle instance or loads the layout; both ways lead to Place, which fills in
 * the Entity record, calls the logic and fires the success event. An id moves from mLoading to
 * mShown, and once hidden its instance waits in mToRecycle until OnFrame hands it to the pool.
 * Calls into the logic are guarded, and loops over shown entities use copies, since logic may show
 * or hide others meanwhile.
 */
#include "app/entity/EntityComponent.h"

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/pool/ObjectPoolComponent.h"
#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/layout/Layout.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(EntityComponent);

ObjectPool& EntityComponent::Instances() {
    return Managers::Get<ObjectPoolComponent>().GetObjectPool("Entity Instance Pool");
}

void EntityComponent::AddEntityGroup(const std::string& name) {
    if (!HasEntityGroup(name)) mGroups[name] = Node::Create("Entity Group - " + name, &GetNode());
}

void EntityComponent::Show(const Request& request, int priority) {
    // Requests made during or after shutdown are dropped without an event.
    if (mIsShuttingDown) return;
    if (HasEntity(request.entityId) || IsLoadingEntity(request.entityId)) {
        Fail(request, fmt::format("The entity id {} is in use.", request.entityId));
    } else if (!HasEntityGroup(request.groupName)) {
        Fail(request, fmt::format("There is no entity group '{}'.", request.groupName));
    } else if (Node* instance = Instances().Spawn(request.poolKey)) {
        Place(*instance, request);
    } else {
        Load(request, priority);
    }
}

void EntityComponent::Load(const Request& request, int priority) {
    const auto onLoaded = [this, request](const std::shared_ptr<Layout>& layout) {
        // Erased before Place, so that a HideEntity from within OnShow finds a shown entity and
        // not a load to cancel.
        mLoading.erase(request.entityId);
        Place(layout->Instantiate(mGroups.at(request.groupName).Get()), request);
    };
    const auto onFailed = [this, request](const std::string& message) {
        mLoading.erase(request.entityId);
        Fail(request, message);
    };
    // Indexing creates the entry whose Scope the load is bound to, which also makes
    // IsLoadingEntity true from here on.
    Managers::Get<ResourceComponent>().LoadAsset<Layout>(mLoading[request.entityId], request.assetName, onLoaded,
                                                         onFailed, priority);
}

void EntityComponent::Place(Node& instance, const Request& request) {
    auto& entity = instance.GetOrAddComponent<Entity>();
    entity.mId = request.entityId;
    entity.mAssetName = request.assetName;
    entity.mPoolKey = request.poolKey;
    entity.mGroupNode = mGroups.at(request.groupName);
    instance.SetParent(&entity.GroupNode());

    const bool isShown = Guarded([&] {
        // An instance from the pool keeps its logic, so OnInit runs only for a new one. The pool
        // key contains the logic's type, so the kept logic is of the type asked for.
        if (!entity.mLogic) {
            entity.mLogic = request.findLogic(instance);
            entity.Logic().OnInit(request.userData);
        }
        // Entered before OnShow, so the logic can already look up, attach or hide itself by its
        // id.
        mShown[request.entityId] = entity;
        entity.Logic().OnShow(request.userData);
    });
    // A failed OnShow is undone like a normal hide. If OnInit failed, the id never reached mShown
    // and HideEntity finds nothing to do.
    if (!isShown) {
        HideEntity(request.entityId);
        instance.Destroy();
        return Fail(request, "The entity failed as it was shown.");
    }

    ShowEntitySuccessEventArgs success;
    success.EntityId = request.entityId;
    success.Entity = entity;
    success.UserData = request.userData;
    FireEvent(Managers::Get<EventComponent>(), this, std::move(success));
}

void EntityComponent::Fail(const Request& request, const std::string& errorMessage) {
    Log::Error("Can not show entity '{}': {}", request.assetName, errorMessage);
    ShowEntityFailureEventArgs failure;
    failure.EntityId = request.entityId;
    failure.EntityAssetName = request.assetName;
    failure.ErrorMessage = errorMessage;
    failure.UserData = request.userData;
    FireEvent(Managers::Get<EventComponent>(), this, std::move(failure));
}

bool EntityComponent::HideEntity(int entityId, const std::any& userData) {
    if (mLoading.erase(entityId) > 0) return true;
    Entity* entity = GetEntity(entityId);
    // Erased before any callback runs, so a nested call for the same id returns false instead of
    // hiding it twice.
    mShown.erase(entityId);
    if (!entity) return false;

    // Children go first: if 1 carries 2 and 2 carries 3, hiding 1 calls OnHide for 3, then 2, then
    // 1. The copy is needed because the nested calls erase from mShown.
    for (const auto& [id, other] : std::map(mShown)) {
        if (other && other->Parent() == entity) HideEntity(id, userData);
    }
    Detach(*entity, userData);
    if (entity->mLogic) Guarded([&] { entity->Logic().OnHide(mIsShuttingDown, userData); });
    // Until the next OnFrame the instance is neither shown nor idle, so a Show in between can not
    // pick it up.
    mToRecycle.emplace_back(entity);
    return true;
}

void EntityComponent::HideAllLoadedEntities() {
    for (const auto& shown : std::map(mShown)) HideEntity(shown.first);
}

Entity* EntityComponent::GetEntity(int entityId) const {
    const auto shown = mShown.find(entityId);
    return shown != mShown.end() ? shown->second.Get() : nullptr;
}

Entity& EntityComponent::RequireEntity(int entityId) const {
    Entity* entity = GetEntity(entityId);
    if (!entity) throw AppError(fmt::format("The entity {} is not shown.", entityId));
    return *entity;
}

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, std::string_view parentPath,
                                   const std::any& userData) {
    Entity& child = RequireEntity(childEntityId);
    Entity& parent = RequireEntity(parentEntityId);
    Node& parentNode = parentPath.empty() ? parent.GetNode() : parent.GetNode().At(parentPath);
    // Checked before the child leaves its old parent, so a refused call changes nothing.
    if (parentNode.IsUnder(child.GetNode())) {
        throw AppError(fmt::format("The entity {} can not be attached under itself.", childEntityId));
    }
    Detach(child, userData);
    child.mParent = parent;
    Guarded([&] { parent.Logic().OnAttached(child.Logic(), parentNode, userData); });
    Guarded([&] { child.Logic().OnAttachTo(parent.Logic(), parentNode, userData); });
}

void EntityComponent::DetachEntity(int childEntityId, const std::any& userData) {
    if (Entity* child = GetEntity(childEntityId)) Detach(*child, userData);
}

void EntityComponent::Detach(Entity& child, const std::any& userData) {
    // Cleared before the callbacks, so Parent() is already null in them and a nested detach does
    // nothing. If the parent is gone, both callbacks are skipped.
    const Handle<Entity> parent = std::exchange(child.mParent, nullptr);
    if (!parent) return;
    Guarded([&] { parent->Logic().OnDetached(child.Logic(), userData); });
    Guarded([&] { child.Logic().OnDetachFrom(parent->Logic(), userData); });
}

void EntityComponent::OnFrame() {
    // The list is taken out first; what gets hidden during OnRecycle waits for the next frame.
    for (const Handle<Entity>& entity : std::exchange(mToRecycle, {})) {
        if (entity) Guarded([&] { entity->Logic().OnRecycle(); });
        if (entity) Instances().Unspawn(entity->mPoolKey, entity->GetNode());
    }
    mUpdating.clear();
    for (const auto& shown : mShown) mUpdating.push_back(shown.first);
    // Works from a snapshot of ids: an entity hidden by an earlier OnUpdate is skipped, and one
    // shown under a new id waits a frame.
    for (const int id : mUpdating) {
        if (Entity* entity = GetEntity(id))
            Guarded([&] { entity->Logic().OnUpdate(Time::Delta(), Time::UnscaledDelta()); });
    }
}

void EntityComponent::ListFields(Fields& fields) {
    fields("groups", mGroupNames);
}

void EntityComponent::OnCreate() {
    Manager::OnCreate();
    for (const std::string& name : mGroupNames) AddEntityGroup(name);
}

void EntityComponent::OnShutdown() {
    // Set first, so that each OnHide below is told of the shutdown and can not show anything new.
    mIsShuttingDown = true;
    mLoading.clear();
    HideAllLoadedEntities();
    // Drops the waiting instances without OnRecycle or a return to the pool.
    mToRecycle.clear();
}

}  // namespace App
