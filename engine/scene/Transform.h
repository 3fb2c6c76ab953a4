#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Node;

/// Where a node is: its position, rotation and scale in its parent's space, and so in the world.
class Transform {
public:
    explicit Transform(Node& node) : mNode(node) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return mOffset + Vec3(mAnchorPoint, 0); }
    void SetLocalPosition(Vec3 position) { SetOffset(position - Vec3(mAnchorPoint, 0)); }
    const Quat& LocalRotation() const { return mRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(mRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return mScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales from the root down; exact while no rotated node has an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Node;
    friend class RectTransform;

    void SetOffset(Vec3 offset);
    void SetAnchorPoint(Vec2 point);
    void SetWorldScale(Vec3 scale);
    void Moved();
    void InvalidateWorld();
    const Transform* Parent() const;

    Node& mNode;
    /// The point of the parent's rectangle that the anchors pick; the node lies mOffset away from it.
    Vec2 mAnchorPoint;
    Vec3 mOffset;
    Quat mRotation;
    Vec3 mScale{1};
    mutable Mat4 mWorld;
    mutable bool mWorldStale = true;
};

}  // namespace Engine
