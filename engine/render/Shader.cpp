/*
 * Reads a shader's source text from its file, and builds the resource path by which one is looked
 * up by name.
 */
#include "engine/render/Shader.h"

#include <fmt/format.h>

#include "engine/io/Files.h"

namespace Engine {

std::shared_ptr<Shader> Shader::Read(const std::string& path) {
    return std::make_shared<Shader>(Assets::NameOf(path), Files::Read(path));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>(fmt::format("{}{}{}", Assets::kResources, name, kExtension));
}

}  // namespace Engine
