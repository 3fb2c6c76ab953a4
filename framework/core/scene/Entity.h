#pragma once

#include <memory>

#include "app/entity/EntityLogic.h"
#include "framework/core/scene/EntityData.h"

namespace Engine {
class ClipPlayer;
}

namespace KF {

/// The base of an entity's logic: it is named and placed by the EntityData that it is shown with.
class Entity : public App::EntityLogic {
public:
    int Id() const;
    /// Null when it was shown without.
    const std::shared_ptr<EntityData>& GetEntityData() const { return m_EntityData; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

    int m_sortingOrder = 0;
    /// The clip player on the entity's own node, and the first in its tree. Either may be null.
    Engine::Handle<Engine::ClipPlayer> CachedAnimation;
    Engine::Handle<Engine::ClipPlayer> CachedAnimator;

private:
    std::shared_ptr<EntityData> m_EntityData;
};

/// Names and places an entity by its data. Without data it logs an error instead.
void PlaceEntity(App::EntityLogic& logic, const EntityData* data);

}  // namespace KF
