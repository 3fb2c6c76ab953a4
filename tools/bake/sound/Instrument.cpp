/*
 * Reads instrument definitions from a text file and plays single notes with them. Play adds up one
 * decaying sine wave for each partial, then shapes the sum with an attack and a release. The
 * result is mono and unscaled; loudness and position are left to whoever mixes it.
 */
#include "tools/bake/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "tools/bake/core/Statement.h"
#include "tools/bake/sound/Audio.h"

namespace Bake {
namespace {

constexpr double kHighestFrequency = 16000;
constexpr double kDecayReference = 440;
/// A partial is dropped after this many decay times, 90 dB down.
constexpr double kAudibleDecays = 1.5;

void AddPartial(const Instrument::Partial& partial, double noteFrequency, std::vector<float>& samples) {
    const double frequency = noteFrequency * partial.ratio;
    if (frequency > kHighestFrequency) return;
    // The cube root softens the effect of pitch: at 55 Hz a partial rings twice as long as at 440
    // Hz, at 3520 Hz half as long.
    const double decay = partial.decay * std::cbrt(kDecayReference / noteFrequency);

    // A point that spirals inwards traces a decaying sine wave, at one multiplication a sample.
    const std::complex<double> step =
        std::polar(FromDecibels(-60 / (decay * kSampleRate)), 2 * std::numbers::pi * frequency / kSampleRate);
    // Starts on the real axis, so the first sample, the imaginary part, is 0 and the wave begins
    // without a jump.
    std::complex<double> point = partial.gain;
    const size_t count = std::min(samples.size(), ToFrames(decay * kAudibleDecays));
    for (size_t index = 0; index < count; ++index, point *= step) samples[index] += static_cast<float>(point.imag());
}

float Fraction(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void ApplyEnvelope(size_t attack, size_t release, std::vector<float>& samples) {
    for (size_t index = 0; index < std::min(attack, samples.size()); ++index) {
        const float rise = Fraction(index, attack);
        // An S-curve that is flat at both ends: a quarter of the way in, the factor is about 0.16.
        samples[index] *= rise * rise * (3 - 2 * rise);
    }
    // Counts back from the last sample, which becomes 0. Halfway through the release the factor is
    // 0.125.
    for (size_t fromEnd = 0; fromEnd < std::min(release, samples.size()); ++fromEnd) {
        const float left = Fraction(fromEnd, release);
        samples[samples.size() - 1 - fromEnd] *= left * left * left;
    }
}

}  // namespace

std::vector<float> Instrument::Play(double frequency, double seconds) const {
    // The release comes on top of the held time, so the fade starts just when the note is let go.
    std::vector<float> samples(ToFrames(seconds + release));
    for (const Partial& partial : partials) AddPartial(partial, frequency, samples);
    ApplyEnvelope(ToFrames(attack), ToFrames(release), samples);
    return samples;
}

Instruments ReadInstruments(const Path& file) {
    Instruments instruments;
    Instrument* current = nullptr;
    for (Statement& statement : ReadStatements(file)) {
        if (statement.Accept("instrument")) {
            const auto [entry, isNew] = instruments.try_emplace(statement.TakeWord());
            if (!isNew) statement.Fail(entry->first + " is defined twice");
            // Stays valid while more instruments are added, because a std::map does not move its
            // entries.
            current = &entry->second;
            if (statement.Accept("attack")) current->attack = statement.TakePositive();
            if (statement.Accept("release")) current->release = statement.TakePositive();
        } else if (current && statement.Accept("partial")) {
            // Braces evaluate from left to right, so the words are taken in the order ratio,
            // decibels, decay.
            current->partials.push_back(
                {statement.TakePositive(), FromDecibels(statement.TakeNumber()), statement.TakePositive()});
        }
        statement.ExpectEnd();
    }
    return instruments;
}

}  // namespace Bake
