#pragma once

#include "engine/animation/Tween.h"
#include "engine/animation/TweenState.h"
#include "engine/core/Math.h"

namespace Engine {

/// A tween of up to four numbers. Its functions are only called while the target is alive.
class ValueTween : public TweenState {
public:
    using Numbers = glm::dvec4;
    using Reader = std::function<Numbers()>;
    using Writer = std::function<void(const Numbers&)>;

    ValueTween(Owner target, Numbers to, float seconds, Reader read, Writer write);

    /// Starts a tween of a float, vector or colour, from what `get` gives when it first moves.
    template <class T, class Get, class Set>
    static Tween Start(Owner target, T to, float seconds, Get get, Set set) {
        return Launch(std::make_shared<ValueTween>(
            target, Pack(to), seconds, [get] { return Pack(T(get())); },
            [set](const Numbers& numbers) { set(Unpack<T>(numbers)); }));
    }

private:
    static Tween Launch(std::shared_ptr<TweenState> state);

    static Numbers Pack(double number) { return {number, 0, 0, 0}; }
    static Numbers Pack(Vec2 vector) { return {vector, 0, 0}; }
    static Numbers Pack(Vec3 vector) { return {vector, 0}; }
    static Numbers Pack(Color color) { return {color.r, color.g, color.b, color.a}; }

    template <class T>
    static T Unpack(const Numbers& numbers) {
        if constexpr (std::floating_point<T>) {
            return static_cast<T>(numbers.x);
        } else if constexpr (std::same_as<T, Color>) {
            const Vec4 channels(numbers);
            return {channels.r, channels.g, channels.b, channels.a};
        } else {
            return T(numbers);
        }
    }

    void ReadStart() override;
    void Show(double time) override;
    void ShowStart() override { mWrite(mFrom); }

    Numbers mFrom;
    Numbers mTo;
    Reader mRead;
    Writer mWrite;
};

}  // namespace Engine
