#pragma once

#include "tools/bake/core/Statement.h"
#include "tools/bake/sound/Audio.h"
#include "tools/bake/sound/Instrument.h"

namespace Bake {

constexpr int kBeatsInBar = 4;

struct Tempo {
    double beatsPerMinute = 60;
    /// The share of a beat that its first half takes.
    double swing = 0.5;

    double ToSeconds(double beat) const;
};

/// What one instrument plays.
class Part {
public:
    /// Reads the rest of a `part` line.
    Part(Statement& heading, const Instruments& instruments);

    /// Reads a line of notes, such as "C4:1.5 E4+G4:0.5 - A4:1.5 |". A length holds until the next is given.
    void ReadNotes(Statement& line);

    /// Plays the part as often as fills `beats`, which its length must divide.
    void PlayLooped(const Tempo& tempo, double beats, Audio& audio) const;
    void Play(const Tempo& tempo, double firstBeat, Audio& audio) const;

private:
    struct Chord {
        double beat = 0;
        double length = 0;
        std::vector<double> frequencies;
    };

    void ReadChord(const std::string& word, const Statement& line);

    Statement mHeading;
    Instrument mInstrument;
    double mGain = 1;
    double mPan = 0;
    double mStrumSeconds = 0;
    std::vector<Chord> mChords;
    double mBeats = 0;
    double mNoteLength = 1;
};

}  // namespace Bake
