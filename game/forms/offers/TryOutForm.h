#pragma once

#include <functional>
#include <optional>

#include "game/services/player/PlayerService.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// A pop-up that lends something for a watched ad. The try-out is granted even when the pop-up is gone by then.
class TryOutForm : public KFForm {
public:
    void OnAd();

protected:
    /// What a form asks for, and what it gives.
    struct Terms {
        int adId = 0;
        std::optional<int> gameCount;
        std::optional<int> clickStatId;
        std::optional<int> watchedStatId;
        /// It may run after the form has closed, so it captures only values.
        std::function<void()> grant;
    };

    void OnOpen(const std::any& userData) override;

    virtual Terms GetTerms() const = 0;
    virtual void OnAdRequested() {}
    /// The ad button is tapped while an ad is on its way.
    virtual void OnAdBusy();
    /// The player has been told; by default they may try again.
    virtual void OnAdFailed() {}

    static int TryMinutes(TryFormType type);
    static std::function<void()> SubscriptionTry(int shopId, TryFormType type);

private:
    bool Lock = false;
};

}  // namespace KF::Main
