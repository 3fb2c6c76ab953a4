#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clips/TrackBinding.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time on the nodes under its own (docs/clips.md), and stands still while it is disabled. A clip
/// that has ended holds its last pose; the next one, or Stop, first puts back what it changed.
class ClipPlayer : public Component {
public:
    /// Stops. May be null.
    void SetClips(std::shared_ptr<ClipSet> clips);

    /// From its start, whose pose shows at once. It loops when `loop` or its file says so. An unknown name is logged.
    void Play(std::string_view clipName, bool loop = false);
    void Stop();
    bool IsPlaying() const { return mClip && !mEnded; }

    /// A new value plays the clip that it picks, or stops when it picks none.
    void SetInteger(const std::string& parameter, int value);

    void SetSpeed(float speed) { mSpeed = speed; }

    void ListFields(Fields& fields) override;

    /// With the event's name.
    Signal<const std::string&> eventReached;
    /// With the clip's name, when one that does not loop has ended.
    Signal<const std::string&> completed;

protected:
    void OnEnable() override;

private:
    void OnFrame() override;
    void Start(const Clip& clip, bool loop);
    /// Shows the pose and emits the events up to that time. False when the clip was replaced meanwhile.
    bool AdvanceTo(double time);
    bool ShowPose(double time);

    std::shared_ptr<ClipSet> mClips;
    std::string mAutoPlay;
    float mSpeed = 1;
    bool mRealTime = false;

    OrderedMap<std::string, int> mParameters;
    const Clip* mClip = nullptr;
    std::vector<TrackBinding> mBindings;
    /// Lives as long as one playing of one clip.
    Scope mPlaying;
    double mTime = 0;
    size_t mNextEvent = 0;
    bool mLoops = false;
    bool mEnded = false;
};

}  // namespace Engine
