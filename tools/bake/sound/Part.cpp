/*
 * Turns the notes of one instrument into timed chords and mixes them into an Audio. Reading only
 * moves a beat counter and collects chords; seconds come in when Play asks the Tempo, so the tempo
 * need not be known while notes are read. ReadNotes may be called for several lines, and each
 * continues where the last one stopped.
 */
#include "tools/bake/sound/Part.h"

#include <cmath>

#include <fmt/format.h>

#include "tools/bake/core/Text.h"

namespace Bake {
namespace {

/// Notes between the beats are played softer, as a person would.
constexpr double kOffBeatGain = 0.8;

bool IsMultiple(double value, double unit) {
    // The distance to the nearest multiple, so that 3.9999999 passes for 4 just as 4.0000001 does.
    return std::abs(std::remainder(value, unit)) < 1e-6;
}

/// Names are like C4 (middle C), F#3 and Bb5.
double FrequencyOf(std::string_view name, const Statement& line) {
    // A letter's position is its semitone above C, with the spaces standing for the black keys.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kSemitoneOfA4 = 4 * 12 + 9;
    const size_t letter = name.size() < 2 ? std::string_view::npos : kSemitones.find(name[0]);
    if (letter != std::string_view::npos) {
        const int accidental = (name[1] == '#') - (name[1] == 'b');
        if (const auto octave = ParseNumber<std::uint8_t>(name.substr(accidental == 0 ? 1 : 2))) {
            // Bb5 is 5 * 12 + 11 - 1 = 70, which is 13 above A4 and so about 932 Hz.
            const int semitone = *octave * 12 + static_cast<int>(letter) + accidental;
            return 440 * std::exp2((semitone - kSemitoneOfA4) / 12.0);
        }
    }
    line.Fail(fmt::format("'{}' is not a note", name));
}

}  // namespace

double Tempo::ToSeconds(double beat) const {
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    // With a swing of 2/3, beat 1.5 falls at 1.667 and beat 1.25 at 1.333. A swing of 0.5 leaves
    // beats as they are.
    const double swung = halves < 1 ? halves * swing : std::lerp(swing, 1.0, halves - 1);
    return (whole + swung) * 60 / beatsPerMinute;
}

// The heading is copied before its words are taken, so that PlayLooped can still report against
// it. The settings are tried once each, so they must come in the order gain, pan, strum.
Part::Part(Statement& heading, const Instruments& instruments) : mHeading(heading) {
    const std::string name = heading.TakeWord();
    if (!instruments.contains(name)) heading.Fail(fmt::format("unknown instrument '{}'", name));
    mInstrument = instruments.at(name);
    if (heading.Accept("gain")) mGain = FromDecibels(heading.TakeNumber());
    if (heading.Accept("pan")) mPan = heading.TakeNumber();
    if (heading.Accept("strum")) mStrumSeconds = heading.TakePositive();
    if (std::abs(mPan) > 1) heading.Fail("pan runs from -1 to 1");
}

void Part::ReadNotes(Statement& line) {
    while (!line.AtEnd()) {
        if (!line.Accept("|")) {
            ReadChord(line.TakeWord(), line);
        } else if (!IsMultiple(mBeats, kBeatsInBar)) {
            line.Fail(fmt::format("a bar line falls {} beats into a bar", std::fmod(mBeats, kBeatsInBar)));
        }
    }
}

void Part::PlayLooped(const Tempo& tempo, double beats, Audio& audio) const {
    if (mBeats == 0 || !IsMultiple(beats, mBeats)) {
        mHeading.Fail(fmt::format("a part of {} beats does not fit a loop of {}", mBeats, beats));
    }
    for (int round = 0; round < std::lround(beats / mBeats); ++round) Play(tempo, round * mBeats, audio);
}

void Part::Play(const Tempo& tempo, double firstBeat, Audio& audio) const {
    for (const Chord& chord : mChords) {
        const double beat = firstBeat + chord.beat;
        const double gain = IsMultiple(beat, 1) ? mGain : mGain * kOffBeatGain;
        double start = tempo.ToSeconds(beat);
        // The difference of two swung times, so an eighth on the beat lasts longer than one off it
        // when swing is above 0.5.
        const double seconds = tempo.ToSeconds(beat + chord.length) - start;
        for (const double frequency : chord.frequencies) {
            audio.Mix(mInstrument.Play(frequency, seconds), start, gain, mPan);
            // Spreads the chord: each note starts later than the one before but keeps the full
            // length.
            start += mStrumSeconds;
        }
    }
}

void Part::ReadChord(const std::string& word, const Statement& line) {
    const size_t colon = word.find(':');
    if (colon != std::string::npos) mNoteLength = line.ToPositive(word.substr(colon + 1));
    const std::string names = word.substr(0, colon);
    if (names != "-") {
        Chord chord{mBeats, mNoteLength, {}};
        for (const std::string& name : Split(names, "+")) chord.frequencies.push_back(FrequencyOf(name, line));
        mChords.push_back(std::move(chord));
    }
    // A rest adds no chord but still moves the time on.
    mBeats += mNoteLength;
}

}  // namespace Bake
