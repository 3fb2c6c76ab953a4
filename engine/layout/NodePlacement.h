#pragma once

#include <optional>
#include <string>

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

namespace Engine {

/// The attributes that a layout gives a node itself.
struct NodePlacement {
    std::string name;
    std::string anchor = "center";
    std::optional<Vec2> pivot;
    Vec3 pos;
    Vec2 size;
    /// Left, top, right, bottom.
    std::optional<Vec4> inset;
    Vec3 scale{1};
    std::string rotation;
    bool active = true;
    std::optional<Layer> layer;

    void ListFields(Fields& fields);
    /// Throws a FieldError for an anchor or rotation that makes no sense.
    void ApplyTo(Node& node) const;
};

}  // namespace Engine
