/*
 * Builds the data for the card table's entity and finds the layout asset of an entity. The way
 * leads from the data's type id to its row in the entity table, and from the row's asset name to a
 * path.
 */
#include "game/shell/entity/EntityExtension.h"

#include "engine/core/Log.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/core/scene/EntityExtensionBase.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFEntityInfo.h"

namespace KF::Main {

using namespace Engine;

std::shared_ptr<GameTableEntityData> GameTableEntityData::Create() {
    constexpr int kTableTypeId = 100000;
    std::shared_ptr<GameTableEntityData> data = App::ReferencePool::Acquire<GameTableEntityData>();
    // The serial id stands for this one entity and the type id picks its row, so two tables would
    // share the row but not the id.
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTableTypeId);
    return data;
}

std::optional<std::string> EntityExtension::AssetOf(const EntityData* data) {
    if (!data) {
        Log::Warning("Data is invalid.");
        return std::nullopt;
    }
    const auto* info = FindRow<KFEntityInfo>(data->TypeId());
    if (!info) {
        Log::Warning("Can not load entity id '{0}' from data table.", data->TypeId());
        return std::nullopt;
    }
    return AssetUtility::GetEntityAsset(info->AssetName());
}

int EntityExtension::ShowGameTableEntity(const std::shared_ptr<GameTableEntityData>& data) {
    constexpr int kTablePriority = 50;
    return ShowEntity<GameTableEntity>(data, "Game", kTablePriority);
}

}  // namespace KF::Main
