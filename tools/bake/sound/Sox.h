#pragma once

#include <string>

#include "tools/bake/sound/Audio.h"

/// Runs the sox program in its repeatable mode. Anything it complains of, clipping included, is thrown.
namespace Bake::Sox {

/// The words of a chain of effects, as on sox's command line.
using Effects = std::vector<std::string>;

/// A mono sound from a chain that starts with `synth`.
std::vector<float> Synthesise(const Effects& effects);

Audio Process(const Audio& audio, const Effects& effects);

std::string EncodeOgg(const Audio& audio);

}  // namespace Bake::Sox
