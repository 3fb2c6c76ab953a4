/*
 * Maps a share of time to a share of the way. Only the In shapes have formulas; Out and InOut are
 * derived from them by mirroring and halving, so the order of the enumeration matters.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 1, and the second 0.25 +
// 0.75.
double BounceToRest(double t) {
    const auto arc = [t](double middle, double lowest) {
        const double away = t * 2.75 - middle;
        return away * away + lowest;
    };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double EasedIn(Ease in, double t) {
    constexpr double kOvershoot = 1.70158;  // a tenth of the way
    switch (in) {
        case Ease::InSine: return 1 - std::cos(t * std::numbers::pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InBounce: return 1 - BounceToRest(1 - t);
        default: return t;
    }
}

}  // namespace

double Eased(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Must return here, as the arithmetic below would take Linear for a form of InSine.
    if (ease == Ease::Linear) return t;

    // The enumeration lists each shape as In, Out, InOut; the last two are made of the first.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so its form is (5 - 1) % 3 = 1 and its In shape is 4, InQuad.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EasedIn(in, t);
    if (form == 1) return 1 - EasedIn(in, 1 - t);
    // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5 ? EasedIn(in, 2 * t) / 2 : 1 - EasedIn(in, 2 - 2 * t) / 2;
}

}  // namespace Engine
