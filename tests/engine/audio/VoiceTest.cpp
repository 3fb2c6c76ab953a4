/*
 * Checks sound at three depths: voices against an output that only notes what it is told, the
 * device output through SDL, and the mixer on its own. For the latter two, SDL's disk driver
 * writes the mixed samples to a file, which the tests search for sound or compare sample by
 * sample. Voice tests move the fixture's clock, whereas device tests have to sleep, as the mixer
 * plays in real time. The driver is chosen by environment variables, which must be set before an
 * output or mixer is created.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// What the one voice of a test sounds like.
struct ListeningOutput : AudioOutput {
    float volume = 0;
    bool playing = false;
    bool paused = false;

    void Prepare(const AudioClip& /*clip*/) override {}
    // The voice number is ignored here and in the other calls, so the fields make sense only while
    // a test plays one voice at a time.
    void Play(int /*voice*/, const AudioClip& /*clip*/, float startVolume, bool /*loop*/) override {
        playing = true;
        volume = startVolume;
    }
    void SetVolume(int /*voice*/, float newVolume) override { volume = newVolume; }
    void SetPaused(int /*voice*/, bool isPaused) override { paused = isPaused; }
    void Stop(int /*voice*/) override { playing = false; }
};

class VoiceTest : public Testing::EngineTest {
protected:
    // The output is shared with the engine, so a test reads from its own pointer what the engine
    // last ordered.
    void Configure(Environment& environment) override { environment.audio = mOutput; }

    std::shared_ptr<ListeningOutput> mOutput = std::make_shared<ListeningOutput>();
};

TEST_F(VoiceTest, LastsAsLongAsItsClipInRealTimeWithoutCountingTheBackground) {
    const auto clip = AudioClip::Find("level_up");
    ASSERT_GT(clip->Seconds(), 0.5f);
    EXPECT_FALSE(clip->IsStreamed());
    // A voice that followed the scaled time would end after a third of its clip.
    Time::SetScale(3);
    const Voice voice = Voice::Play(clip);

    mRuntime->SetPaused(true);
    EXPECT_TRUE(mOutput->paused);
    // This minute passes while the runtime is paused and must not be taken off the clip's length.
    mClock->Advance(std::chrono::minutes(1));
    mRuntime->SetPaused(false);
    EXPECT_FALSE(mOutput->paused);

    Wait(clip->Seconds() - 0.05);
    EXPECT_TRUE(voice.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(VoiceTest, FadesLieOnTopOfTheVolume) {
    Voice voice = Voice::Play(AudioClip::Find("click"), {.volume = 0.8f, .loop = true, .fadeInSeconds = 1});
    EXPECT_EQ(mOutput->volume, 0);
    Wait(0.5);
    voice.SetVolume(0.4f);
    // Halfway through the fade of 1 s the new volume is halved: 0.4 * 0.5.
    EXPECT_NEAR(mOutput->volume, 0.2f, 0.01f);

    voice.Pause(0.2f);
    // The device is paused only once the fade of 0.2 s has run out, or the sound would break off.
    EXPECT_FALSE(mOutput->paused);
    Wait(0.3);
    EXPECT_TRUE(mOutput->paused);
    voice.Resume();
    EXPECT_FALSE(mOutput->paused);
    // Only 0.8 s of the fade-in have passed, which would give 0.32. After a pause the voice is
    // back at its full volume at once.
    EXPECT_EQ(mOutput->volume, 0.4f);

    voice.Stop(0.5f);
    // The output goes on through the fade of 0.5 s and is stopped after it, at which point the
    // voice is no longer counted.
    Wait(0.4);
    EXPECT_TRUE(mOutput->playing);
    Wait(0.2);
    EXPECT_FALSE(mOutput->playing);
    EXPECT_EQ(Voice::LiveCount(), 0U);
}

TEST_F(VoiceTest, ABadFileIsNamed) {
    Files::Write("/noise.ogg", std::string(100, 'x'));
    for (const char* path : {"/noise.ogg", "/missing.ogg"}) {
        EXPECT_THAT([&] { AudioClip::Read(path); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(path)));
    }
}

class SoundDeviceTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // Environment variables belong to the process and would otherwise send the sound of later
        // tests to the disk too.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// A device that writes what it plays into a file: two channels of floats, as the mixer asks for.
    static void RecordInto(const std::string& recording) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Files::Resolve(recording).c_str(), 1);
    }

    static std::vector<float> ReadRecording(const std::string& recording) {
        const std::string bytes = Files::Read(recording);
        // The division drops an incomplete float at the end: 10 bytes give 2 samples. Copying
        // avoids reading floats from text that need not be aligned for them.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    static std::string FileOf(std::string_view clip) { return AudioClip::Find(clip)->File(); }
};

TEST_F(SoundDeviceTest, EffectsAndMusicReachTheDevice) {
    for (const std::string name : {"click", "music_home"}) {
        const std::string recording = "/" + name + ".raw";
        RecordInto(recording);
        // A silent sample is 0.0f, four zero bytes, so any other byte means that sound has
        // arrived.
        const auto isHeard = [&] {
            return Files::Exists(recording) && Files::Read(recording).find_first_not_of('\0') != std::string::npos;
        };
        Host().audio = AudioOutput::ForDevice();
        const auto clip = AudioClip::Find(name);
        // The two names cover both ways of playing: the click is decoded as a whole, the music is
        // streamed.
        EXPECT_EQ(clip->IsStreamed(), name != "click");
        Voice::Play(clip, {.loop = true});
        // Waits for at most 10 s, but leaves as soon as something is heard.
        for (int i = 0; i < 1000 && !isHeard(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(isHeard()) << name;
        // Gives up this output before the next round points the driver at another file.
        Host().audio = nullptr;
    }
}

TEST_F(SoundDeviceTest, ASoundComesRoundAgainOnlyWhenItLoopsWhetherDecodedOrStreamed) {
    const std::string click = FileOf("click");  // 35 ms long
    for (const bool streamed : {false, true}) {
        for (const bool loop : {false, true}) {
            RecordInto("/recording.raw");
            {
                // The block ends the mixer before its recording is read.
                Mixer mixer;
                streamed ? mixer.PlayStreamed(1, click, 1, loop) : mixer.PlayDecoded(1, click, 1, loop);
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
            // The last tenth of a second is long after the first click.
            const std::vector<float> samples = ReadRecording("/recording.raw");
            // At least a quarter of a second in two channels, 22050 samples. This also guarantees
            // the 8820 that the tail below takes from the end.
            ASSERT_GT(samples.size(), 2U * 44100 / 4);
            const auto tail = std::span(samples).last(2 * 4410);
            // The projection only serves the comparison: the result is the sample itself, with its
            // sign, so the next line takes its absolute value again.
            const float loudest = std::ranges::max(tail, {}, [](float sample) { return std::abs(sample); });
            EXPECT_EQ(std::abs(loudest) > 0.01f, loop) << (streamed ? "streamed" : "decoded");
        }
    }
}

TEST_F(SoundDeviceTest, AClipLetGoToMakeRoomSoundsTheSameWhenPlayedAgain) {
    RecordInto("/recording.raw");
    const std::string click = FileOf("click");
    Mixer::Samples held;
    {
        // Room for none but the one decoded last and those that play.
        Mixer mixer(0);
        // Held weakly, so that the test can see the mixer let go without keeping the samples alive
        // itself. The copy on the next line is what the recording is compared with.
        const std::weak_ptr<const Mixer::Samples> decoded = mixer.Decode(click);
        held = *decoded.lock();
        mixer.PlayDecoded(1, click, 1, false);
        // The click can not go while it plays, so this takes turns decoding two other clips until
        // it has ended, for about 2 s at most.
        for (int i = 0; i < 100 && !decoded.expired(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mixer.Decode(FileOf(i % 2 == 0 ? "coin" : "card_play"));
        }
        ASSERT_TRUE(decoded.expired());
        mixer.PlayDecoded(2, click, 1, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    // Each playing is the clip as held, at full scale, whether decoded the first time or again.
    const std::vector<float> recording = ReadRecording("/recording.raw");
    const auto isHeard = [](auto sample) { return sample != 0; };
    // Silence at the start of the clip can not be told from silence before it. With 3 silent
    // samples in the clip and the first sound at 1003, the playing began at 1000.
    const auto lead = std::ranges::find_if(held, isHeard) - held.begin();
    auto from = recording.begin();
    for (int playing = 0; playing < 2; ++playing) {
        const auto start = std::ranges::find_if(from, recording.end(), isHeard) - lead;
        // Ensures that a whole clip lies ahead, as the loop below indexes without a check.
        ASSERT_GE(recording.end() - start, std::ssize(held)) << playing;
        for (size_t i = 0; i < held.size(); ++i) {
            // Held samples are 16-bit integers, and 32767 corresponds to 1.0 in the recording.
            ASSERT_NEAR(start[i], held[i] / 32767.0f, 1e-6f) << playing << " at " << i;
        }
        // The search for the second playing starts behind the first. After the second, nothing but
        // silence may follow.
        from = start + std::ssize(held);
    }
    EXPECT_EQ(std::find_if(from, recording.end(), isHeard), recording.end());
}

TEST_F(SoundDeviceTest, AClipIsKeptWhileItPlaysAndLetGoOnceStopped) {
    RecordInto("/recording.raw");
    const std::string click = FileOf("click");
    Mixer mixer(0);
    const std::weak_ptr<const Mixer::Samples> decoded = mixer.Decode(click);
    mixer.PlayDecoded(1, click, 1, true);
    // A paused voice still counts as playing, and being paused it can not run to its end during
    // the test.
    mixer.SetPaused(1, true);
    for (const char* other : {"coin", "card_play", "coin"}) mixer.Decode(FileOf(other));
    // Not merely alive in its channel: played again, it is not decoded a second time.
    EXPECT_EQ(mixer.Decode(click), decoded.lock());
    // The check above made the click the clip decoded last, which alone would keep it. Decoding
    // another leaves its voice as the only reason.
    mixer.Decode(FileOf("card_play"));
    EXPECT_FALSE(decoded.expired());

    mixer.Stop(1);
    // With the voice stopped and another clip decoded last, nothing keeps the click any longer.
    mixer.Decode(FileOf("coin"));
    EXPECT_TRUE(decoded.expired());
}

TEST_F(SoundDeviceTest, WithoutACardNothingIsPrinted) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // Capturing starts before the output is created and ends after it is given up, so messages
    // from opening and closing count too. Volume 0 keeps the test quiet where there is a card.
    testing::internal::CaptureStderr();
    Host().audio = AudioOutput::ForDevice();
    Voice::Play(AudioClip::Find("click"), {.volume = 0}).Stop();
    Host().audio = nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace Engine
