/*
 * Compiles and links a fragment source behind a fixed prelude with one shared vertex shader, then
 * lists the uniforms that the linked program uses. On failure the id is 0 and the compiler's and
 * linker's messages are gathered in the problem.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <utility>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Positions arrive in clip space already, so they pass unchanged. The locations must match the
// attributes that the device describes.
constexpr std::string_view kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec2 aUv2;
out vec4 vColor;
out vec2 vUv, vUv1, vUv2;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
    vUv1 = aUv1;
    vUv2 = aUv2;
})";

// Declares what a fragment source may use without declaring it. The last line restarts the count,
// so that messages give the source's own line numbers.
constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUv, vUv1, vUv2;
out vec4 outColor;
uniform highp sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
#line 1
)";

/// Returns the compiler's complaint, if it has one.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Starts as zeros, so a shader that compiles returns an empty string.
    std::array<char, 1024> log{};
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader while it is attached; it goes when it is detached.
    glDeleteShader(shader);
    return log.data();
}

// Lists active uniforms only: one that is declared but has no effect on the output may be absent.
std::vector<GlProgram::Uniform> ListUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<GlProgram::Uniform> uniforms;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
    }
    return uniforms;
}

}  // namespace

GlProgram::GlProgram(const std::shared_ptr<GlTrash>& trash, std::string_view fragmentSource)
    : GlName(trash, &GlTrash::programs) {
    id = glCreateProgram();
    problem = AttachShader(id, GL_VERTEX_SHADER, std::string(kVertexShader));
    problem += AttachShader(id, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(fragmentSource));
    glLinkProgram(id);
    // The shaders' own compiled forms are no longer needed once linked, and the driver frees them only as they are
    // detached.
    std::array<GLuint, 2> shaders{};
    GLsizei count = 0;
    glGetAttachedShaders(id, shaders.size(), &count, shaders.data());
    for (GLsizei index = 0; index < count; ++index) glDetachShader(id, shaders[index]);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) {
        uniforms = ListUniforms(id);
        return;
    }
    std::array<char, 1024> log{};
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    problem += log.data();
    // The 0 tells callers that linking failed, and keeps the destructor from handing over an id
    // already deleted.
    glDeleteProgram(std::exchange(id, 0));
}

}  // namespace Engine
