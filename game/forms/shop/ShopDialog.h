#pragma once

#include "game/shell/KFForm.h"

namespace KF::Main {

class KFShopInfo;

/// A form about one row of the shop table. Opened with a `const KFShopInfo*`; without one it logs that and closes.
class ShopDialog : public KFForm {
protected:
    void OnOpen(const std::any& userData) final;
    /// As the form opens, once `mInfo` is set.
    virtual void OnOpenRow() = 0;

    const KFShopInfo* mInfo = nullptr;
};

}  // namespace KF::Main
