// The least that any program pays for a picture: SDL, a context like the game's, and one textured frame.

#include <array>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "tools/bench/window/Readings.h"

namespace {

// Needs no vertex buffer: the number of the vertex gives its corner. Numbers 0 to 3 become (0, 0),
// (1, 0), (0, 1) and (1, 1), which scale to the four corners of the window.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
out vec4 outColor;
uniform sampler2D picture;
void main() { outColor = texture(picture, vUv); })";

// Null when any step fails, with the reason left in SDL_GetError. The attributes must be set
// before the window is made, as they choose its pixel format. The new context becomes the current
// one, so its handle is not kept.
SDL_Window* OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

// Compile errors are not looked at here: a program that fails to link makes glUseProgram raise a
// GL error, which main turns into its exit code.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void DrawTexturedQuad() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    glUseProgram(program);

    constexpr std::array<uint32_t, 4> kPixels{0xFF2D3804, 0xFF2A0F08, 0xFF2A0F08, 0xFF2D3804};
    // The default minifying filter wants mipmaps, and with the single level given below the
    // texture would count as incomplete and be sampled as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, kPixels.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main() {
    SDL_Window* window = OpenWindow();
    if (!window) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    DrawTexturedQuad();
    SDL_GL_SwapWindow(window);
    // Waits until the drawing is done, so that the time printed next is not merely that of handing
    // over the commands.
    glFinish();
    Bench::Readings::Print("drawn_at_ms", Bench::Readings::NowMilliseconds());
    Bench::Readings::Print("peak_mib", Bench::Readings::PeakMebibytes());
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
