#pragma once

#include <memory>

#include "engine/io/Asset.h"

namespace Engine {

struct GlProgram;

/// A GLSL ES 3.00 fragment shader, compiled when it is first drawn with. The source declares its parameters as
/// uniforms (float, vec4 or sampler2D) and has a main(); these are declared for it:
///
///     in vec4 vColor;  in vec2 vUv, vUv1, vUv2;  out vec4 outColor;
///     uniform sampler2D _MainTex;
///     uniform vec4 _MainTex_TexelSize;  // 1 / width, 1 / height, width, height, in canvas pixels
///
/// vColor, every texture and outColor are premultiplied; colour parameters are not.
class Shader : public Asset {
public:
    static constexpr std::string_view kExtension = ".shader";

    Shader(std::string name, std::string source) : Asset(std::move(name)), mSource(std::move(source)) {}

    static std::shared_ptr<Shader> Read(const std::string& path);
    /// By its path under the resources folder, without the extension: "Shaders/Gray".
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& Source() const { return mSource; }

private:
    friend class GlDevice;

    std::string mSource;
    std::shared_ptr<GlProgram> mGl;
};

}  // namespace Engine
