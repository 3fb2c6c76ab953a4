#include "engine/core/Object.h"

#include <limits>

namespace Engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

// Built by the first object, so it outlives every one. It survives a shutdown, or old handles could come back to life.
SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

ObjectId ObjectId::Acquire() {
    SlotTable& table = Slots();
    ObjectId id;
    if (table.free.empty()) {
        id.mSlot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        sGenerations = table.generations.data();
    } else {
        id.mSlot = table.free.back();
        table.free.pop_back();
    }
    id.mGeneration = table.generations[id.mSlot];
    return id;
}

void ObjectId::Release() {
    if (!IsAlive()) return;
    const bool wornOut = ++sGenerations[mSlot] == std::numeric_limits<uint32_t>::max();
    if (!wornOut) Slots().free.push_back(mSlot);
    mGeneration = 0;
}

void Object::Renew() {
    mId.Release();
    mId = ObjectId::Acquire();
}

}  // namespace Engine
