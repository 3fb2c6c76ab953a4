/*
 * Renders short recipes and checks pitch, timing, loudness and looping on the samples themselves,
 * and bakes one sound to compare its bytes.
 */
#include <cmath>

#include "tests/tools/BakeFixture.h"
#include "tools/bake/sound/Recipe.h"

namespace Bake {
namespace {

class BakeSound : public BakeFixture {
protected:
    // The instrument is a single partial at the note's own pitch, so that its cycles can be
    // counted.
    Audio Render(std::string_view recipe) const {
        Write("a.sound", recipe);
        const Instrument sine{.attack = 0.01, .release = 0.2, .partials = {{.ratio = 1, .gain = 1, .decay = 100}}};
        return Recipe(Source("a.sound"), {{"sine", sine}}).Render();
    }

    // Counts where the left channel rises through zero, once a cycle for a sine. The start must be
    // above 0, as the frame before is read too.
    static int CountCycles(const Audio& audio, double start, double seconds) {
        int cycles = 0;
        for (size_t index = ToFrames(start); index < ToFrames(start + seconds); ++index) {
            cycles += audio.Frames()[index - 1].left < 0 && audio.Frames()[index].left >= 0;
        }
        return cycles;
    }
};

TEST_F(BakeSound, NotesSoundAtTheirPitchAndTime) {
    // A beat lasts half a second, and a length of 2 carries over to the notes that follow. Each
    // count starts 0.4 seconds into its note, when the one before has died away.
    const Audio audio = Render("tempo 120\npart sine\nA4:2 - | F#5 Bb3 |  # a second each");
    ASSERT_GT(audio.Frames().size(), ToFrames(4));
    EXPECT_NEAR(CountCycles(audio, 0.4, 0.5), 440 / 2, 1);
    EXPECT_EQ(CountCycles(audio, 1.4, 0.5), 0);
    EXPECT_NEAR(CountCycles(audio, 2.4, 0.5), 740 / 2, 1);
    EXPECT_NEAR(CountCycles(audio, 3.4, 0.5), 233 / 2, 1);
}

TEST_F(BakeSound, LoudnessIsTheRmsInDecibels) {
    // -20 dB is an RMS of 0.1, and a sine peaks at √2 times its RMS. The part's own gain must not
    // matter.
    EXPECT_NEAR(Render("loudness -20\npart sine gain -30\nA4").Peak(), 0.1 * std::sqrt(2), 0.002);
}

TEST_F(BakeSound, TheEndOfALoopRingsOnIntoItsStart) {
    // Four beats at 240 make a bar of one second, so a loop of 2 holds it twice.
    const Audio audio = Render("tempo 240\nloop 2\neffects reverb 50\npart sine\n-:3 C3:1 |");
    ASSERT_EQ(audio.Frames().size(), ToFrames(2));
    // The bar is played twice, so the seam must be just like the bar line in the middle.
    for (size_t index = 0; index < ToFrames(1); ++index) {
        ASSERT_NEAR(audio.Frames()[index].left, audio.Frames()[index + ToFrames(1)].left, 1e-4) << index;
    }
    // The bar opens with rests, so these cycles are the last note's tail: C3 is about 131 Hz, or
    // 13 in a tenth of a second.
    EXPECT_NEAR(CountCycles(audio, 0.01, 0.1), 13, 1);
}

TEST_F(BakeSound, NoiseBakesToTheSameBytesEveryTime) {
    Write("sounds/hiss.sound", "layer synth 0.1 pinknoise gain -6");
    RunBake();
    const std::string first = ReadFile(Baked("Sounds/hiss.ogg"));
    EXPECT_TRUE(first.starts_with("OggS"));
    // The new version forces the file to be written again; otherwise it would be compared with
    // itself.
    ASSERT_EQ(RunBake("a newer tool").filesWritten, 1);
    EXPECT_TRUE(ReadFile(Baked("Sounds/hiss.ogg")) == first);
}

}  // namespace
}  // namespace Bake
