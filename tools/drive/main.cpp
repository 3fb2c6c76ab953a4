/*
 * Answers commands from standard input with JSON on standard output until the driver has quit or
 * the input ends.
 */
#include <iostream>

#include "engine/io/DataLock.h"
#include "engine/io/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Drive {
namespace {

void AnswerCommands(const Desktop::Options& given) {
    Desktop::Options options = given;
    // Declared before the lock and the driver, so the folder outlives both.
    std::optional<Engine::TempFolder> temporary;
    if (options.dataDir.empty()) options.dataDir = temporary.emplace().Path();
    const Engine::DataLock lock(options.dataDir);

    Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // std::endl flushes, so a caller waiting for this reply gets it before sending more.
        std::cout << Engine::DumpJson(driver.Execute(line)) << std::endl;
    }
}

}  // namespace
}  // namespace Drive

int main(int argc, char** argv) {
    return Desktop::RunProgram(Desktop::Program::Drive, {argv + 1, argv + argc}, Drive::AnswerCommands);
}
