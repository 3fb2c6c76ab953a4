#pragma once

#include <memory>

#include "engine/io/Asset.h"
#include "engine/render/Geometry.h"

namespace Engine {

/// Geometry that renderers share. Its file is JSON: {"vertices": [[x, y, z, u, v], ...], "indices": [0, 1, 2, ...]}.
class Mesh : public Asset {
public:
    static constexpr std::string_view kExtension = ".mesh";

    Mesh(std::string name, Geometry geometry) : Asset(std::move(name)), mGeometry(std::move(geometry)) {}

    static std::shared_ptr<Mesh> Read(const std::string& path);
    /// By its path under the resources folder, without the extension.
    static std::shared_ptr<Mesh> Find(std::string_view name);

    const Geometry& GetGeometry() const { return mGeometry; }

private:
    Geometry mGeometry;
};

}  // namespace Engine
