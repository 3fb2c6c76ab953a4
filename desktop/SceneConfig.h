#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/shell/ShellOptions.h"
#include "engine/fields/Json.h"
#include "engine/net/Network.h"
#include "engine/scene/Node.h"

namespace Desktop {

/// What --config lays over the built-in scene. Whatever it leaves out stays as the scene has it.
struct SceneConfig {
    std::optional<std::string> entrance;
    std::optional<std::string> resourceMode;
    /// "auto", "wifi", "mobile" or "none".
    std::optional<std::string> network;
    std::optional<std::vector<std::string>> probeUrls;
    ShellOptions shell;
    /// Objects, or null: fields of KFConfigComponent, and its custom values.
    std::shared_ptr<const Engine::Json> KFConfig;
    std::shared_ptr<const Engine::Json> custom;

    /// Throws a FieldError that names the first key that is unknown or has a wrong value.
    static SceneConfig Parse(std::string_view json);

    void ListFields(Engine::Fields& fields);

    /// No value: ask the system.
    std::optional<Engine::Reachability> FixedReachability() const;
    /// For the scene's tree before it is instantiated.
    void ApplyTo(Engine::Node& scene) const;
};

}  // namespace Desktop
