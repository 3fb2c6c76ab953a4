#pragma once

#include <vector>

#include "game/shell/KFForm.h"

namespace KF::Main {

class KFShopInfo;

/// What the two shops share: the rows of the current tab, and the report of the skins changed during a visit.
class ShopFormBase : public KFForm {
protected:
    void BeginVisit();
    /// True when the card back or the table is another than at the visit's start.
    bool ReportChangedSkins() const;

    std::vector<const KFShopInfo*> mCurShopDatas;

private:
    int BaseCard = 0;
    int BaseBg = 0;
};

}  // namespace KF::Main
