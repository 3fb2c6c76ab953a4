/*
 * Reads a mesh from JSON, checks that its indices form triangles of existing vertices, and builds
 * the Geometry that renderers share. Find only turns a name into a path and leaves the loading to
 * Assets.
 */
#include "engine/render/renderers/Mesh.h"

#include <fmt/format.h>

#include "engine/fields/Json.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

struct MeshFile {
    std::vector<std::array<float, 5>> vertices;
    std::vector<uint32_t> indices;

    void ListFields(Fields& fields) {
        fields("vertices", vertices);
        fields("indices", indices);
    }
};

}  // namespace

std::shared_ptr<Mesh> Mesh::Read(const std::string& path) try {
    const auto file = FromJson<MeshFile>(Files::Read(path));
    // With 4 vertices the indices 0 to 3 are good and 4 is stray.
    const auto isStray = [&file](uint32_t index) { return index >= file.vertices.size(); };
    if (file.indices.size() % 3 != 0 || std::ranges::any_of(file.indices, isStray)) {
        throw FieldError("Its indices are not triangles of its vertices.");
    }
    Geometry geometry{.indices = file.indices};
    for (const auto& [x, y, z, u, v] : file.vertices) geometry.vertices.push_back({{x, y, z}, {}, {u, v}});
    return std::make_shared<Mesh>(Assets::NameOf(path), std::move(geometry));
} catch (const FieldError& error) {
    // Also catches the FieldError thrown above, and adds the path to it. Exceptions of other types
    // pass through unchanged.
    throw AssetError(fmt::format("The mesh '{}' is damaged. {}", path, error.what()));
}

std::shared_ptr<Mesh> Mesh::Find(std::string_view name) {
    return Assets::Load<Mesh>(fmt::format("{}{}{}", Assets::kResources, name, kExtension));
}

}  // namespace Engine
