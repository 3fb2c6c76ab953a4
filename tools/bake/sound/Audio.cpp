/*
 * Holds a stereo sound as float frames and offers the arithmetic for mixing, measuring and
 * finishing it. Mix adds sounds and lengthens the buffer, Peak and Loudness measure without
 * changing anything, and FoldIntoLoop or TrimTail settles the final length. Times are turned into
 * frame counts by ToFrames, and levels into factors by FromDecibels.
 */
#include "tools/bake/sound/Audio.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr double kLoudnessSeconds = 0.05;
constexpr double kInaudibleBelowPeak = -50;
constexpr double kFadeSeconds = 0.02;

double Magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

double Power(Frame frame) {
    return (frame.left * frame.left + frame.right * frame.right) / 2;
}

void Scale(Frame& frame, double gain) {
    frame.left *= static_cast<float>(gain);
    frame.right *= static_cast<float>(gain);
}

}  // namespace

// Rounds to the nearest frame: 0.05 s is 2205 frames. Seconds must not be negative, as the result
// is unsigned.
size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double ToDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double Audio::Peak() const {
    double peak = 0;
    for (const Frame frame : mFrames) peak = std::max(peak, Magnitude(frame));
    return peak;
}

double Audio::Loudness() const {
    const size_t window = ToFrames(kLoudnessSeconds);
    double energy = 0;
    double highest = 0;
    for (size_t index = 0; index < mFrames.size(); ++index) {
        energy += Power(mFrames[index]);
        // From here on the sum covers just the last 2205 frames, so each step costs one addition
        // and one subtraction.
        if (index >= window) energy -= Power(mFrames[index - window]);
        highest = std::max(highest, energy);
    }
    // Divides by the whole window even if the sound is shorter, so a very short click measures
    // quieter.
    return std::sqrt(highest / static_cast<double>(window));
}

void Audio::Mix(std::span<const float> mono, double startSeconds, double gain, double pan) {
    // The squares of both gains add up to the same total at any pan: 1 and 1 in the middle, 0 and
    // 1.41 at the far right.
    const auto leftGain = static_cast<float>(gain * std::sqrt(1 - pan));
    const auto rightGain = static_cast<float>(gain * std::sqrt(1 + pan));
    const size_t start = ToFrames(startSeconds);
    mFrames.resize(std::max(mFrames.size(), start + mono.size()));
    for (size_t index = 0; index < mono.size(); ++index) {
        mFrames[start + index].left += mono[index] * leftGain;
        mFrames[start + index].right += mono[index] * rightGain;
    }
}

void Audio::Amplify(double gain) {
    for (Frame& frame : mFrames) Scale(frame, gain);
}

void Audio::AppendSilence(double seconds) {
    mFrames.resize(mFrames.size() + ToFrames(seconds));
}

void Audio::FoldIntoLoop(double seconds) {
    // At least one frame, or the remainder below would divide by zero.
    const size_t length = std::max<size_t>(ToFrames(seconds), 1);
    for (size_t index = length; index < mFrames.size(); ++index) {
        mFrames[index % length].left += mFrames[index].left;
        mFrames[index % length].right += mFrames[index].right;
    }
    mFrames.resize(length);
}

void Audio::TrimTail() {
    const double inaudible = Peak() * FromDecibels(kInaudibleBelowPeak);
    while (!mFrames.empty() && Magnitude(mFrames.back()) <= inaudible) mFrames.pop_back();
    // 882 frames, or a quarter of a very short sound. The last frame is scaled to 0.
    const size_t fade = std::min(ToFrames(kFadeSeconds), mFrames.size() / 4);
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        Scale(mFrames[mFrames.size() - 1 - fromEnd], static_cast<double>(fromEnd) / static_cast<double>(fade));
    }
}

}  // namespace Bake
