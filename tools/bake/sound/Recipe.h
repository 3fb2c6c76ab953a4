#pragma once

#include <optional>

#include "tools/bake/sound/Part.h"
#include "tools/bake/sound/Sox.h"

namespace Bake {

/// A sound effect or a piece of music, as a .sound file describes it (see content/README.md).
class Recipe {
public:
    Recipe(Path file, const Instruments& instruments);

    /// Throws rather than return a sound that clips.
    Audio Render() const;

private:
    /// A sound that sox makes, heard once at each of the times.
    struct Layer {
        Statement source;
        std::vector<double> startSeconds;
        double gain = 1;
        Sox::Effects effects;
    };

    void Read(Statement& statement, const Instruments& instruments);
    static Layer ReadLayer(Statement& statement);
    static void MixLayer(const Layer& layer, Audio& audio);
    Audio MixDry() const;
    void SetLoudness(Audio& audio) const;

    Path mFile;
    double mLoudness = -18;
    Tempo mTempo;
    std::optional<double> mLoopBeats;
    std::vector<Part> mParts;
    std::vector<Layer> mLayers;
    Sox::Effects mEffects;
};

}  // namespace Bake
