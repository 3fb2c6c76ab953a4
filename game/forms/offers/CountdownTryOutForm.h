#pragma once

#include "engine/text/Text.h"
#include "engine/time/Timer.h"
#include "game/forms/offers/TryOutForm.h"

namespace KF::Main {

/// A try-out whose ad starts by itself after a few seconds, and which closes after the ad whatever became of it.
class CountdownTryOutForm : public TryOutForm {
protected:
    void OnOpen(const std::any& userData) override;
    void OnAdRequested() override { mTime.Cancel(); }
    void OnAdFailed() override { Close(); }

    /// Shows the seconds that are left.
    Engine::Handle<Engine::Text> mText;

private:
    static constexpr int kSeconds = 5;

    void OnTick();

    Engine::Timer mTime;
    int mNum = kSeconds;
};

}  // namespace KF::Main
