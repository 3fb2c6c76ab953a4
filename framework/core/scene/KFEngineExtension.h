#pragma once

#include "engine/scene/Node.h"

namespace KF {

class KFEngineExtension {
public:
    /// Touches the node only when its own state differs.
    static void TrySetActive(Engine::Node& go, bool set) {
        if (go.IsActiveSelf() != set) go.SetActive(set);
    }

    /// Adds to the entry of `key`, which starts from zero.
    template <class Map>
    static void AddExt(Map& map, int key, typename Map::mapped_type value) {
        map[key] += value;
    }
};

}  // namespace KF
