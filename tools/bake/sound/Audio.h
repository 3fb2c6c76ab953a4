#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Bake {

constexpr int kSampleRate = 44100;

std::size_t ToFrames(double seconds);
double FromDecibels(double decibels);
double ToDecibels(double amplitude);

struct Frame {
    float left = 0;
    float right = 0;
};

/// A stereo sound being mixed. Full scale is 1, but nothing is clipped here.
class Audio {
public:
    Audio() = default;
    explicit Audio(std::vector<Frame> frames) : mFrames(std::move(frames)) {}

    std::span<const Frame> Frames() const { return mFrames; }
    double Peak() const;
    /// The RMS of the loudest twentieth of a second: a measure that suits a click as well as a tune.
    double Loudness() const;

    /// Adds a mono sound, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void Mix(std::span<const float> mono, double startSeconds, double gain, double pan);
    void Amplify(double gain);
    void AppendSilence(double seconds);

    /// Cuts to `seconds` and adds what was cut off to the start, just as it would sound on the second time round.
    void FoldIntoLoop(double seconds);
    /// Drops the end where it has become inaudible and fades out what leads up to it.
    void TrimTail();

private:
    std::vector<Frame> mFrames;
};

}  // namespace Bake
