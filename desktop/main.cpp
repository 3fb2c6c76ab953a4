/*
 * Plays the windowed game on the system's clock, resting after each frame until RunFrame returns
 * false.
 */
#include "desktop/SystemClock.h"
#include "desktop/WindowedGame.h"

namespace {

void Play(const Desktop::Options& options) {
    Desktop::WindowedGame game(options, std::make_shared<Desktop::SystemClock>());
    while (game.RunFrame()) game.Rest();
}

}  // namespace

int main(int argc, char** argv) {
    return Desktop::RunProgram(Desktop::Program::Game, {argv + 1, argv + argc}, Play);
}
