/*
 * Unpacks the row a dialog is opened with and hands over to the derived form only if there is one.
 */
#include "game/forms/shop/ShopDialog.h"

#include "framework/core/KFDebug.h"
#include "game/data/rows/KFShopInfo.h"

namespace KF::Main {

void ShopDialog::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type, including a non-const KFShopInfo*.
    const auto* row = std::any_cast<const KFShopInfo*>(&userData);
    mInfo = row ? *row : nullptr;
    if (mInfo) return OnOpenRow();

    KFDebug::Error(GetNode().Name() + " was opened without a shop row.");
    Close();
}

}  // namespace KF::Main
