#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Json.h"
#include "engine/scene/Node.h"

/// Looks at the screen from outside, as a player would.
namespace Drive::Inspector {

struct OpenForm {
    std::string name;
    Engine::Node* node = nullptr;
};

/// From the bottom up.
std::vector<OpenForm> OpenForms();

/// "Form/Node/Node": the first active node of that open form whose path ends with those names. Throws a CommandError
/// when there is none.
Engine::Node& Find(std::string_view path);

/// The node's middle. Throws a CommandError when a press there would land outside the node and its children.
Engine::Vec2 TapPoint(std::string_view path);

/// The active nodes under a path, or of every open form, in draw order.
Engine::Json Tree(std::string_view path);
/// The same for any node, inside a form or not.
Engine::Json TreeOf(Engine::Node& root);

struct Clickable {
    std::string path;
    Engine::Vec2 point;
};

/// The nodes of the open forms that a tap would reach now.
std::vector<Clickable> Clickables();

}  // namespace Drive::Inspector
