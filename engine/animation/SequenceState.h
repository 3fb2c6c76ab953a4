/*
 * Plays tweens as parts of one time line, passing each the sequence's time less the part's start.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/TweenState.h"

namespace Engine {

/// What a Sequence refers to: parts, each with its starting time.
class SequenceState : public TweenState {
public:
    explicit SequenceState(Owner owner) : TweenState(owner, 0) {}

    void Append(std::shared_ptr<TweenState> part);
    void Join(std::shared_ptr<TweenState> part);
    Owner Target() const { return mTarget; }

    void KillParts(Owner object) override;

private:
    struct Part {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    void Show(double time) override;
    void ShowStart() override;

    std::vector<Part> mParts;
    // Where Join puts a part. Appending 2 s and 1 s, then joining 3 s, gives starts 0, 2, 2 and
    // length 5.
    double mLastStart = 0;
};

}  // namespace Engine
