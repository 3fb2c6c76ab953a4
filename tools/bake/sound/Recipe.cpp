/*
 * Reads a sound's description and renders it to finished audio. The constructor gathers settings,
 * layers and parts; Render mixes them dry, runs the effects over the whole mix, settles the length
 * and sets the loudness last, because every earlier step can change the level. Tempo and loop are
 * applied only while rendering, so their lines may stand before or after the parts.
 */
#include "tools/bake/sound/Recipe.h"

#include <fmt/format.h>

#include "tools/bake/core/SourceError.h"
#include "tools/bake/core/Text.h"

namespace Bake {
namespace {

/// In dB. Encoding adds a little to the peaks.
constexpr double kHighestPeak = -1.5;
/// The mix goes to sox this quiet and this much longer, which leaves room for a reverb.
constexpr double kPeakBeforeEffects = -12;
constexpr double kTailSeconds = 4;

}  // namespace

Recipe::Recipe(Path file, const Instruments& instruments) : mFile(std::move(file)) {
    for (Statement& statement : ReadStatements(mFile)) {
        Read(statement, instruments);
        statement.ExpectEnd();
    }
}

Audio Recipe::Render() const {
    Audio audio = MixDry();
    // Also keeps the division by the peak below from being one by zero.
    if (audio.Peak() == 0) throw SourceError(mFile, "makes no sound");
    if (!mEffects.empty()) {
        // Brings the peak to about 0.25, whatever the mix came to.
        audio.Amplify(FromDecibels(kPeakBeforeEffects) / audio.Peak());
        audio.AppendSilence(kTailSeconds);
        audio = Sox::Process(audio, mEffects);
    }
    if (mLoopBeats) {
        // The appended tail, with any reverb in it, lands on the start of the loop instead of
        // being cut off.
        audio.FoldIntoLoop(mTempo.ToSeconds(*mLoopBeats));
    } else {
        audio.TrimTail();
    }
    SetLoudness(audio);
    return audio;
}

void Recipe::Read(Statement& statement, const Instruments& instruments) {
    if (statement.Accept("loudness")) {
        mLoudness = statement.TakeNumber();
    } else if (statement.Accept("tempo")) {
        mTempo.beatsPerMinute = statement.TakePositive();
        if (statement.Accept("swing")) mTempo.swing = statement.TakePositive();
        if (mTempo.swing >= 1) statement.Fail("swing must be below 1");
    } else if (statement.Accept("loop")) {
        // Written in bars but kept in beats: a loop of 8 is 32 beats.
        mLoopBeats = statement.TakePositive() * kBeatsInBar;
    } else if (statement.Accept("effects")) {
        while (!statement.AtEnd()) mEffects.push_back(statement.TakeWord());
    } else if (statement.Accept("layer")) {
        mLayers.push_back(ReadLayer(statement));
    } else if (statement.Accept("part")) {
        mParts.emplace_back(statement, instruments);
    } else if (!mParts.empty()) {
        // A line that opens with no known keyword holds notes for the latest part. Before the
        // first part, it is left to ExpectEnd.
        mParts.back().ReadNotes(statement);
    }
}

Recipe::Layer Recipe::ReadLayer(Statement& statement) {
    // Keeps a copy of the statement, against which MixLayer reports what sox complains of.
    Layer layer{statement, {}, 1, {}};
    for (const std::string& time : Split(statement.Accept("at") ? statement.TakeWord() : "0", ",")) {
        layer.startSeconds.push_back(statement.ToNumber(time));
        if (layer.startSeconds.back() < 0) statement.Fail("a layer cannot start before 0");
    }
    if (statement.Accept("gain")) layer.gain = FromDecibels(statement.TakeNumber());
    // Without a length, sox would go on until the disk is full.
    if (!statement.Accept("synth")) statement.Fail("a layer's effects start with 'synth' and a length");
    layer.effects = {"synth", fmt::to_string(statement.TakePositive())};
    while (!statement.AtEnd()) layer.effects.push_back(statement.TakeWord());
    // Brings each layer to a peak of -1 dB, so its gain counts from the same level whatever its
    // effects did.
    layer.effects.emplace_back("norm");
    layer.effects.emplace_back("-1");
    return layer;
}

void Recipe::MixLayer(const Layer& layer, Audio& audio) {
    try {
        const std::vector<float> samples = Sox::Synthesise(layer.effects);
        // Sox runs once for a layer, however many times the sound is heard.
        for (const double start : layer.startSeconds) audio.Mix(samples, start, layer.gain, 0);
    } catch (const std::runtime_error& error) {
        layer.source.Fail(error.what());
    }
}

Audio Recipe::MixDry() const {
    Audio audio;
    for (const Layer& layer : mLayers) MixLayer(layer, audio);
    for (const Part& part : mParts) {
        // In a loop, a part must repeat a whole number of times; otherwise it plays once from beat
        // 0.
        if (mLoopBeats) {
            part.PlayLooped(mTempo, *mLoopBeats, audio);
        } else {
            part.Play(mTempo, 0, audio);
        }
    }
    return audio;
}

void Recipe::SetLoudness(Audio& audio) const {
    audio.Amplify(FromDecibels(mLoudness) / audio.Loudness());
    // A peak of 0 dB is 1.5 dB too high, and that is the figure the message gives.
    const double excess = ToDecibels(audio.Peak()) - kHighestPeak;
    if (excess > 0) throw SourceError(mFile, fmt::format("would clip: lower its loudness by {:.1f} dB", excess));
}

}  // namespace Bake
