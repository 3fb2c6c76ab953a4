/*
 * Keeps a text on the player's gold, either set at once or counted up by a timer that rewrites the
 * number as it runs. Show records each amount it displays, so a refresh in the middle of a count
 * goes on from the number then visible.
 */
#include "game/forms/common/GoldCounter.h"

#include "engine/fields/Fields.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kCountUpSeconds = 0.6f;
constexpr float kCountUpHoldSeconds = 1;

}  // namespace

ENGINE_COMPONENT(GoldCounter);

void GoldCounter::RefreshGoldAnim(bool init) {
    const bool wasCounting = mRefreshAssetTimer.IsRunning();
    mRefreshAssetTimer.Cancel();
    const int64_t gold = PlayerService::Instance().Data.Gold();
    if (init) return Show(gold);

    // The cancelled timer no longer reports its own end, so the overtaken refresh is settled here.
    if (wasCounting) settled.Emit();
    if (gold > mCurShowGoldCount) return CountUpTo(gold);
    Show(gold);
    settled.Emit();
}

void GoldCounter::CountUpTo(int64_t target) {
    const int64_t start = mCurShowGoldCount;
    const auto step = [this, start, target](float seconds) {
        const double share = std::min(seconds / kCountUpSeconds, 1.0f);
        // From 100 to 400, after 0.3 s, about 250 shows. From 0.6 s on it is the exact target,
        // held until the timer ends at 1 s.
        Show(share < 1 ? start + static_cast<int64_t>(share * static_cast<double>(target - start)) : target);
    };
    mRefreshAssetTimer = Timer::Register(this, kCountUpHoldSeconds, [this] { settled.Emit(); }, {.onUpdate = step});
}

void GoldCounter::Show(int64_t amount) {
    mCurShowGoldCount = amount;
    mText->SetText(std::to_string(amount));
}

void GoldCounter::ListFields(Fields& fields) {
    fields("mText", mText);
}

}  // namespace KF::Main
