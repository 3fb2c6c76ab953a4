/*
 * Counts kSeconds down, one tick a second, and calls OnAd at zero.
 */
#include "game/forms/offers/CountdownTryOutForm.h"

namespace KF::Main {

void CountdownTryOutForm::OnOpen(const std::any& userData) {
    TryOutForm::OnOpen(userData);
    mNum = kSeconds;
    mText->SetText(std::to_string(mNum));
    mTime = Engine::Timer::Register(WhileOpen(), 1, [this] { OnTick(); }, {.looped = true});
}

void CountdownTryOutForm::OnTick() {
    mText->SetText(std::to_string(--mNum));
    // The exact test matches a single tick, even if the looped timer runs on.
    if (mNum == 0) OnAd();
}

}  // namespace KF::Main
