#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A polygon in its node's own plane, which may be concave. It only answers whether a point lies in it.
class PolygonCollider : public Component {
public:
    const std::vector<Vec2>& Points() const { return mPoints; }

    bool OverlapPoint(Vec2 world) const;

    void ListFields(Fields& fields) override;

private:
    std::vector<Vec2> mPoints;
};

}  // namespace Engine
