#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Device.h"
#include "engine/time/Clock.h"

namespace Engine {

class AudioOutput;
class Display;
class JavaBridge;
class Network;

/// Everything the engine knows of the world outside, handed to Runtime by the host program.
struct Environment {
    std::shared_ptr<Clock> clock;
    uint64_t seed = 1;
    DeviceInfo device;
    /// The folder that holds Assets/.
    std::filesystem::path packageRoot;
    /// Everything the program writes goes under it.
    std::filesystem::path dataRoot;
    /// Work on other threads is waited for on a fixed frame, so that a run repeats exactly.
    bool lockstep = false;

    /// Each may be null: then nothing is drawn, nothing is heard, there is no network, there is no shell.
    std::shared_ptr<Display> display;
    std::shared_ptr<AudioOutput> audio;
    std::shared_ptr<Network> network;
    std::shared_ptr<JavaBridge> java;
};

/// The running engine's environment.
Environment& Host();

}  // namespace Engine
