#pragma once

#include "game/forms/offers/TryOutForm.h"

namespace KF::Main {

/// Lends the remove-ads subscription for an ad.
class RemoveAdBuyForm : public TryOutForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    Terms GetTerms() const override;
    void OnAdBusy() override {}
};

}  // namespace KF::Main
