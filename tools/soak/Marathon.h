#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/io/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Soak {

/// Plays whole games one after another in one run, each from the home screen and back, and counts what is left over.
class Marathon {
public:
    /// Each count by its name, the same names every time.
    using Census = Engine::OrderedMap<std::string, int64_t>;

    explicit Marathon(uint64_t seed);

    /// Throws at a complaint in the log.
    Census PlayGame();

private:
    Engine::Json Do(const std::string& command);
    void GoHome();
    void CheckLog();

    Engine::TempFolder mData;
    Drive::Driver mDriver;
};

}  // namespace Soak
