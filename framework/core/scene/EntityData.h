#pragma once

#include <any>
#include <memory>

#include "app/pool/ReferencePool.h"
#include "engine/scene/Node.h"

namespace KF {

/// What an entity is shown with. It travels as the request's user data, always as a `std::shared_ptr<EntityData>`.
class EntityData : public App::Reference {
public:
    EntityData() = default;
    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
    /// With the next serial id.
    explicit EntityData(int typeId);

    /// The record in a show request's user data; null when there is none, or it is no T.
    template <class T = EntityData>
    static std::shared_ptr<T> From(const std::any& userData) {
        const auto* data = std::any_cast<std::shared_ptr<EntityData>>(&userData);
        return data ? std::dynamic_pointer_cast<T>(*data) : nullptr;
    }

    int Id() const { return m_Id; }
    void SetEntityId(int id) { m_Id = id; }
    int TypeId() const { return m_TypeId; }
    void SetTypeId(int typeId) { m_TypeId = typeId; }
    void Fill(int id, int typeId);

    /// InfoId stays, and the rotation becomes all zeros.
    void Clear() override;
    /// Clears it. One from the reference pool is back there as soon as its last holder lets go.
    void Recycle() { Clear(); }

    /// The entity's row in a table.
    int InfoId = 0;
    Engine::Vec3 Position;
    Engine::Quat Rotation;
    /// The node that the entity was moved to.
    Engine::Handle<Engine::Node> ParentTransform;
    /// 0 for none.
    int ParentEntityId = 0;

private:
    int m_Id = 0;
    int m_TypeId = 0;
    /// Kept by Clear, as InfoId is. Nothing reads it.
    [[maybe_unused]] int m_order = 0;
};

class EntityDataAutoId : public EntityData {
public:
    explicit EntityDataAutoId(int typeId) : EntityData(typeId) {}
};

}  // namespace KF
