#pragma once

#include <string>

#include "app/entity/EntityLogic.h"
#include "engine/scene/Node.h"

namespace App {

/// The entity manager's record of one instance, kept on the instance's root beside its logic.
class Entity : public Engine::Component {
public:
    int Id() const { return mId; }
    const std::string& EntityAssetName() const { return mAssetName; }
    /// The node that holds the entities of its group.
    Engine::Node& GroupNode() const { return *mGroupNode; }
    EntityLogic& Logic() const { return *mLogic; }
    /// The entity that it is attached to; null when there is none.
    Entity* Parent() const { return mParent.Get(); }

private:
    friend class EntityComponent;

    int mId = 0;
    std::string mAssetName;
    std::string mPoolKey;
    Engine::Handle<Engine::Node> mGroupNode;
    Engine::Handle<EntityLogic> mLogic;
    Engine::Handle<Entity> mParent;
};

}  // namespace App
