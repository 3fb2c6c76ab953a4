#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/entity/EntityComponent.h"
#include "framework/core/scene/EntityData.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {

/// What the card table is shown with.
class GameTableEntityData : public EntityData {
public:
    static std::shared_ptr<GameTableEntityData> Create();
};

/// Shows entities whose layout is named by their row in the entity table.
namespace EntityExtension {

/// No value, with a warning, without the data or its row.
std::optional<std::string> AssetOf(const EntityData* data);

/// The entity's id; 0 when it is not shown.
template <class Logic>
int ShowEntity(const std::shared_ptr<EntityData>& data, const std::string& entityGroup, int priority) {
    const std::optional<std::string> asset = AssetOf(data.get());
    if (!asset) return 0;
    GameEntry::Entity->ShowEntity<Logic>(data->Id(), *asset, entityGroup, priority, data);
    return data->Id();
}

int ShowGameTableEntity(const std::shared_ptr<GameTableEntityData>& data);

}  // namespace EntityExtension
}  // namespace KF::Main
