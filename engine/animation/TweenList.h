#pragma once

#include <memory>
#include <vector>

namespace Engine {

class TweenState;

/// The tweens that each frame moves, oldest first.
struct TweenList {
    /// Gives what a Tween holds.
    static std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> state);

    std::vector<std::shared_ptr<TweenState>> states;
};

}  // namespace Engine
