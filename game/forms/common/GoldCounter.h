#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/text/Text.h"
#include "engine/time/Timer.h"

namespace KF::Main {

/// Shows the player's gold on its text. A gain is counted up; a loss shows at once.
class GoldCounter : public Engine::Component {
public:
    /// Without `init` it counts on from the amount shown, over 0.6 s.
    void RefreshGoldAnim(bool init);

    /// Once for each refresh without `init`: when its count-up ends, is overtaken by the next, or is not needed.
    Engine::Signal<> settled;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnDisable() override { mRefreshAssetTimer.Cancel(); }

private:
    void CountUpTo(int64_t target);
    void Show(int64_t amount);

    Engine::Handle<Engine::Text> mText;
    int64_t mCurShowGoldCount = 0;
    Engine::Timer mRefreshAssetTimer;
};

}  // namespace KF::Main
