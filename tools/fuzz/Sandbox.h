#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Fuzz {

/// An input has broken a promise of the code that reads it.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Require(bool holds, std::string_view promise);
/// Creates the folders above it.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

/// The game that a target feeds. Starting it is slow, so it lasts from one input to the next unless it is restarted.
class Sandbox {
public:
    /// To the finished home screen, unless it is running already.
    void Start();
    /// On a new data folder, with that content in the preferences file.
    void Restart(std::string_view preferences, const Desktop::SceneConfig& config = {});
    /// From now on every web request succeeds at once, with these bytes.
    void AnswerRequestsWith(std::string reply);

    /// A command of drive. Its failure is a finding.
    void Do(std::string_view command);
    /// Runs frames until `isDone` is true. It is a finding when that takes longer than any time-out of the game.
    void RunUntil(const bool& isDone, std::string_view promise);
    /// An exception in the log is a finding. Warnings and errors are how bad input is meant to be refused.
    void CheckLog();

private:
    std::unique_ptr<Engine::TempFolder> mData;
    std::unique_ptr<Drive::Driver> mDriver;
};

}  // namespace Fuzz
