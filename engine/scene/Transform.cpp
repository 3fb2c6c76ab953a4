/*
 * Keeps a node's offset, rotation and scale relative to its parent and derives the world values on
 * demand. The local setters call Moved() when a value differs, and the world-space setters convert
 * to the parent's space before using them. LocalToWorld() caches its matrix, while Rotation(),
 * WorldScale() and InverseTransformPoint() walk up the parents at each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Node.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(mRotation, glm::normalize(rotation)) != mRotation) Moved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(mScale, scale) != scale) Moved();
}

void Transform::SetOffset(Vec3 offset) {
    if (std::exchange(mOffset, offset) != offset) Moved();
}

void Transform::SetAnchorPoint(Vec2 point) {
    if (std::exchange(mAnchorPoint, point) != point) Moved();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * mRotation : mRotation;
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's rotation because stored rotations are normalised, as is
    // their product.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * mScale : mScale;
}

void Transform::SetWorldScale(Vec3 scale) {
    SetLocalScale(Parent() ? DivideOrZero(scale, Parent()->WorldScale()) : scale);
}

const Mat4& Transform::LocalToWorld() const {
    if (mWorldStale) {
        Mat4 local = glm::mat4_cast(mRotation);
        // Scaling the columns applies the scale before the rotation; the fourth column then adds
        // the position.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= mScale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        mWorld = Parent() ? Parent()->LocalToWorld() * local : local;
        mWorldStale = false;
    }
    return mWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order: unrotated at 4 with scale 2, a parent's
    // 10 becomes (10 - 4) / 2 = 3.
    return DivideOrZero(glm::conjugate(mRotation) * (inParent - LocalPosition()), mScale);
}

void Transform::Moved() {
    InvalidateWorld();
    if (mNode.IsActiveInHierarchy()) Revision::TouchPicture();
}

// The early return relies on LocalToWorld() refreshing the parent before it marks the child fresh.
void Transform::InvalidateWorld() {
    // Everything under a stale matrix is stale already.
    if (std::exchange(mWorldStale, true)) return;
    for (int i = 0; i < mNode.ChildCount(); ++i) mNode.Child(i).GetTransform().InvalidateWorld();
}

const Transform* Transform::Parent() const {
    return mNode.Parent() ? &mNode.Parent()->GetTransform() : nullptr;
}

}  // namespace Engine
