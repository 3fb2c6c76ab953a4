#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace App {

class Entity;

/// What an entity does. The entity manager calls it: OnInit once for the instance, then OnShow and OnHide for each
/// showing, and in the frame after that OnRecycle. An override calls its base's.
class EntityLogic : public Engine::Component {
public:
    /// The manager's record of this entity; there from OnInit on.
    App::Entity& GetEntity() const;

protected:
    virtual void OnInit(const std::any& /*userData*/) {}
    virtual void OnRecycle() {}
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnAttached(EntityLogic& /*child*/, Engine::Node& /*parentNode*/, const std::any& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*child*/, const std::any& /*userData*/) {}
    virtual void OnAttachTo(EntityLogic& parent, Engine::Node& parentNode, const std::any& userData);
    virtual void OnDetachFrom(EntityLogic& parent, const std::any& userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

private:
    friend class EntityComponent;
};

}  // namespace App
