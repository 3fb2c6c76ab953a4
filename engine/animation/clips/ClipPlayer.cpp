/*
 * Binds the tracks of a clip to nodes, then moves its time on each frame, shows the pose and emits
 * the events that are due. Node hooks and listeners run in the middle of this and may stop the
 * player or start another clip. So a step holds an Owner of mPlaying, which Stop resets, and
 * checks it after calling out.
 */
#include "engine/animation/clips/ClipPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {

ENGINE_COMPONENT(ClipPlayer);

void ClipPlayer::SetClips(std::shared_ptr<ClipSet> clips) {
    // Must come before the old set is let go, since mClip and the bindings point into it.
    Stop();
    mClips = std::move(clips);
}

void ClipPlayer::Play(std::string_view clipName, bool loop) {
    const Clip* clip = mClips ? mClips->Named(clipName) : nullptr;
    if (!clip) return Log::Error("'{}' has no clip '{}'.", GetNode().Path(), clipName);
    Start(*clip, loop);
}

void ClipPlayer::Stop() {
    mPlaying.Reset();
    mClip = nullptr;
    // Taken out of the member first, because putting a node back may run hooks that call Stop or
    // Play again.
    const std::vector<TrackBinding> bindings = std::exchange(mBindings, {});
    for (const TrackBinding& binding : bindings) binding.Restore();
}

void ClipPlayer::SetInteger(const std::string& parameter, int value) {
    if (mParameters.contains(parameter) && mParameters.at(parameter) == value) return;
    mParameters[parameter] = value;
    const Clip* clip = mClips ? mClips->PickedBy(parameter, value) : nullptr;
    clip ? Start(*clip, false) : Stop();
}

void ClipPlayer::ListFields(Fields& fields) {
    fields("clips", mClips);
    fields("autoPlay", mAutoPlay);
    fields("speed", mSpeed);
    fields("realTime", mRealTime);
}

void ClipPlayer::OnEnable() {
    if (!mAutoPlay.empty()) Play(mAutoPlay);
}

void ClipPlayer::Start(const Clip& clip, bool loop) {
    Stop();
    // All bindings note their rest values here, before the first pose is shown, so none takes this
    // clip's pose for the rest.
    for (const ClipTrack& track : clip.tracks) {
        try {
            mBindings.emplace_back(track, GetNode());
        } catch (const MissingNodeError& error) {
            // The rest plays on: the game may be waiting for the clip's events.
            Log::Error("{}: {}", track.where, error.what());
        }
    }
    mClip = &clip;
    mTime = 0;
    mNextEvent = 0;
    // A clip without length never loops, as the remainder in OnFrame would divide by zero.
    mLoops = (loop || clip.loops) && clip.seconds > 0;
    mEnded = false;
    ShowPose(0);
}

void ClipPlayer::OnFrame() {
    if (!IsPlaying()) return;
    FrameDemand::Next();
    // A listener may call SetClips, yet the name and events passed to it live in the old set.
    const std::shared_ptr<ClipSet> keptForListeners = mClips;
    const Clip& clip = *mClip;
    mTime += std::max(mSpeed, 0.0f) * (mRealTime ? Time::UnscaledDelta() : Time::Delta());
    if (mTime + kTimeSlack >= clip.seconds) {
        if (!AdvanceTo(clip.seconds)) return;
        if (!mLoops) {
            mEnded = true;
            return completed.Emit(clip.name);
        }
        // With 2 seconds and a time of 2.3, the clip is first shown at 2 with its last events,
        // then goes on from 0.3. A step over several loops emits the remaining events once and
        // skips the loops between.
        mTime = std::fmod(mTime - clip.seconds, clip.seconds);
        mNextEvent = 0;
    }
    AdvanceTo(mTime);
}

bool ClipPlayer::AdvanceTo(double time) {
    const Owner playing = mPlaying;
    const std::vector<ClipEvent>& events = mClip->events;
    if (!ShowPose(time)) return false;
    while (mNextEvent < events.size() && events[mNextEvent].time <= time + kTimeSlack) {
        // Counted as done before its listeners run, so it is not emitted twice.
        eventReached.Emit(events[mNextEvent++].name);
        if (!playing || !IsAlive()) return false;
    }
    return true;
}

/// Switching a node on runs its components' hooks, which may do anything to this player.
bool ClipPlayer::ShowPose(double time) {
    const Owner playing = mPlaying;
    for (size_t i = 0; playing && i < mBindings.size(); ++i) mBindings[i].Show(time);
    return playing && IsAlive();
}

}  // namespace Engine
