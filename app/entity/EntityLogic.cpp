/*
 * Gives an entity's logic its default reactions: showing and hiding switch the node's active
 * state, while attaching and detaching change its parent but keep its place in the world. An
 * override that leaves out its base's call loses that effect.
 */
#include "app/entity/EntityLogic.h"

#include "app/entity/Entity.h"
#include "engine/scene/Node.h"

namespace App {

Entity& EntityLogic::GetEntity() const {
    return GetNode().Require<Entity>();
}

void EntityLogic::OnShow(const std::any& /*userData*/) {
    GetNode().SetActive(true);
}

void EntityLogic::OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {
    GetNode().SetActive(false);
}

void EntityLogic::OnAttachTo(EntityLogic& /*parent*/, Engine::Node& parentNode, const std::any& /*userData*/) {
    GetNode().SetParent(&parentNode, Engine::Keep::World);
}

void EntityLogic::OnDetachFrom(EntityLogic& /*parent*/, const std::any& /*userData*/) {
    GetNode().SetParent(&GetEntity().GroupNode(), Engine::Keep::World);
}

}  // namespace App
