#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One life of one object. Ids are never reused, so a stale one stays dead for good.
class ObjectId {
public:
    bool IsAlive() const { return mGeneration != 0 && sGenerations[mSlot] == mGeneration; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    static ObjectId Acquire();
    void Release();

    static inline uint32_t* sGenerations = nullptr;
    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;
};

/// Anything that a Handle can point at, or that can own tweens, timers, subscriptions and routines.
/// Main thread only.
class Object {
public:
    Object() : mId(ObjectId::Acquire()) {}
    virtual ~Object() { mId.Release(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return mId.IsAlive(); }
    ObjectId LifeId() const { return mId; }

protected:
    /// Dies ahead of the destructor: handles read null from now on.
    void Expire() { mId.Release(); }
    /// Expires, then starts a new life in the same place.
    void Renew();

private:
    ObjectId mId;
};

/// An owner for work that must end before its object does: the timers of one opening of a form, the steps of one deal.
class Scope : public Object {
public:
    /// Ends everything bound so far. The scope can be used again at once.
    void Reset() { Renew(); }
};

}  // namespace Engine
