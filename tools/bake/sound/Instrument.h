#pragma once

#include <map>

#include "tools/bake/core/Files.h"

namespace Bake {

/// A timbre: sine waves at multiples of the note's frequency, each dying away at its own pace.
struct Instrument {
    struct Partial {
        double ratio = 1;
        double gain = 1;
        /// Seconds to fall by 60 dB at A4. Lower notes ring longer and higher ones shorter.
        double decay = 1;
    };

    /// One mono note, held for `seconds` and then released.
    std::vector<float> Play(double frequency, double seconds) const;

    double attack = 0;
    double release = 0;
    std::vector<Partial> partials;
};

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const Path& file);

}  // namespace Bake
