/*
 * Times sounds by Time::SinceStartup, whether or not there is an output to play them. Play puts a
 * State in the List, which owns it, and hands out a Voice that refers to it. UpdateAll moves fades
 * and remaining time on, then drops the ended states. Orders go to the output under the State's
 * id, and nothing is read back.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Environment.h"
#include "engine/core/PerRun.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {

struct Voice::List {
    std::vector<std::shared_ptr<State>> voices;
    // Raised before use, so the first voice is 1: to Mixer, 0 marks a channel without a voice.
    int lastId = 0;
    bool suspended = false;
};

struct Voice::State {
    enum class Phase { Playing, Pausing, Paused, Stopping, Ended };

    int id = 0;
    VoiceOptions options;
    double secondsLeft = 0;
    double lastSeen = Time::SinceStartup();
    Phase phase = Phase::Playing;
    /// The share of the volume that is heard, and its change in a second.
    float fade = 1;
    float fadeRate = 0;

    float Loudness() const { return std::clamp(options.volume, 0.0f, 1.0f) * fade; }
    // Either reason is enough, so a voice paused by the game stays held when the suspension ends.
    bool IsHeld() const { return phase == Phase::Paused || PerRun<List>().suspended; }

    void SendVolume() const {
        if (Host().audio) Host().audio->SetVolume(id, Loudness());
    }

    void SendHeld() const {
        if (Host().audio) Host().audio->SetPaused(id, IsHeld());
    }

    void End() {
        phase = Phase::Ended;
        if (Host().audio) Host().audio->Stop(id);
    }

    // The phase is set first because SetFade acts on it at silence. Half a second towards silence
    // gives a rate of -2, so a share of 0.6 is gone in 0.3 seconds. Without a duration, SetFade
    // clamps the 1 or -1 to 1 or 0.
    void FadeTowards(Phase next, float seconds) {
        const float direction = next == Phase::Playing ? 1 : -1;
        phase = next;
        fadeRate = seconds > 0 ? direction / seconds : 0;
        if (seconds <= 0) SetFade(direction);
    }

    void SetFade(float share) {
        fade = std::clamp(share, 0.0f, 1.0f);
        SendVolume();
        if (fade == 1 || fade == 0) fadeRate = 0;
        if (fade > 0) return;
        if (phase == Phase::Stopping) End();
        if (phase == Phase::Pausing) {
            phase = Phase::Paused;
            SendHeld();
        }
    }

    void Update(double now) {
        // Moves lastSeen on even while held, so that time is not taken from secondsLeft: with 3
        // seconds left, a pause of 10 still leaves 3.
        const double delta = now - std::exchange(lastSeen, now);
        if (phase == Phase::Ended || IsHeld() || delta <= 0) return;
        if (fadeRate != 0) SetFade(fade + fadeRate * static_cast<float>(delta));
        // Its fade goes on, and its end is told to whoever asks for the voice.
        if (fadeRate != 0) FrameDemand::Next();
        if (!options.loop) FrameDemand::After(secondsLeft - delta, true);
        secondsLeft -= delta;
        // The output is not told: it runs a buffer behind, and stops by itself.
        if (secondsLeft <= 0 && !options.loop) phase = Phase::Ended;
    }
};

Voice Voice::Play(const std::shared_ptr<AudioClip>& clip, VoiceOptions options) {
    if (!clip) return {};
    List& list = PerRun<List>();
    const auto state =
        list.voices.emplace_back(std::make_shared<State>(State{++list.lastId, options, clip->Seconds()}));
    if (options.fadeInSeconds > 0) {
        state->fade = 0;
        state->fadeRate = 1 / options.fadeInSeconds;
    }
    if (Host().audio) Host().audio->Play(state->id, *clip, state->Loudness(), options.loop);
    // The output starts a sound running, so one begun during a suspension is held right after.
    if (list.suspended) state->SendHeld();

    Voice voice;
    voice.mState = state;
    return voice;
}

size_t Voice::LiveCount() {
    return std::ranges::count_if(PerRun<List>().voices,
                                 [](const auto& voice) { return voice->phase != State::Phase::Ended; });
}

void Voice::UpdateAll() {
    auto& voices = PerRun<List>().voices;
    for (const auto& voice : voices) voice->Update(Time::SinceStartup());
    std::erase_if(voices, [](const auto& voice) { return voice->phase == State::Phase::Ended; });
}

void Voice::SetAllSuspended(bool suspended) {
    // Settles the time up to now under the old state. Otherwise time spent suspended could be
    // counted as played afterwards.
    UpdateAll();
    List& list = PerRun<List>();
    list.suspended = suspended;
    for (const auto& voice : list.voices) voice->SendHeld();
}

bool Voice::IsPlaying() const {
    const auto state = mState.lock();
    return state && state->phase != State::Phase::Ended;
}

void Voice::SetVolume(float volume) {
    if (!IsPlaying()) return;
    const auto state = mState.lock();
    state->options.volume = volume;
    state->SendVolume();
}

void Voice::Stop(float fadeOutSeconds) {
    if (!IsPlaying()) return;
    const auto state = mState.lock();
    // Update does not advance the fade of a held voice, so a fade-out would hang; 0 ends it at
    // once.
    state->FadeTowards(State::Phase::Stopping, state->IsHeld() ? 0 : fadeOutSeconds);
}

void Voice::Pause(float fadeOutSeconds) {
    const auto state = mState.lock();
    if (state && state->phase == State::Phase::Playing) state->FadeTowards(State::Phase::Pausing, fadeOutSeconds);
}

void Voice::Resume(float fadeInSeconds) {
    const auto state = mState.lock();
    // A voice that is stopping cannot be called back. One still fading out turns round at its
    // present share.
    if (!state || (state->phase != State::Phase::Pausing && state->phase != State::Phase::Paused)) return;
    state->FadeTowards(State::Phase::Playing, fadeInSeconds);
    state->SendHeld();
}

}  // namespace Engine
