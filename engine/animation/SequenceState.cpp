#include "engine/animation/SequenceState.h"

#include <algorithm>

namespace Engine {

void SequenceState::Append(std::shared_ptr<TweenState> part) {
    mLastStart = mSeconds;
    Join(std::move(part));
}

void SequenceState::Join(std::shared_ptr<TweenState> part) {
    if (!part || !part->IsAlive() || part->IsPart() || part.get() == this) return;
    mSeconds = std::max(mSeconds, mLastStart + part->BecomePart());
    mParts.push_back({mLastStart, std::move(part)});
}

void SequenceState::KillParts(Owner object) {
    for (const Part& part : mParts) {
        if (part.tween->IsBoundTo(object)) part.tween->Kill();
        part.tween->KillParts(object);
    }
}

void SequenceState::Show(double time) {
    const uint32_t run = Run();
    for (size_t i = 0; i < mParts.size() && !WasInterrupted(run); ++i) mParts[i].tween->Seek(time - mParts[i].start);
}

void SequenceState::ShowStart() {
    // Last to first, so that of several parts that change one thing the first has the last word.
    for (size_t i = mParts.size(); i-- > 0;) mParts[i].tween->Rewind();
}

}  // namespace Engine
