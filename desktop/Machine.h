#pragma once

#include <filesystem>

#include "engine/core/Device.h"

/// What the programs ask of the computer they run on.
namespace Desktop::Machine {

/// The folder that holds Assets/: the program's own in a build, or share/thirteen-tricks once installed.
std::filesystem::path PackageRoot();

/// Throws an OptionError when the environment names no home folder.
std::filesystem::path DefaultDataRoot();

/// The identifier is a random one kept under `dataRoot`, so it says nothing about the machine or its owner.
Engine::DeviceInfo Describe(const std::filesystem::path& dataRoot);

}  // namespace Desktop::Machine
