#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/GlName.h"

namespace Engine {

/// A fragment shader linked with the one vertex shader.
struct GlProgram : GlName {
    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    /// A program that does not compile has the id 0, and says why in `problem`.
    GlProgram(const std::shared_ptr<GlTrash>& trash, std::string_view fragmentSource);

    std::vector<Uniform> uniforms;
    std::string problem;
};

}  // namespace Engine
