/*
 * Reads a shop item's row by column name, and answers whether an id belongs to an item of a given
 * kind.
 */
#include "game/data/rows/KFShopInfo.h"

#include "game/data/Tables.h"

namespace KF::Main {

bool KFShopInfo::Exists(int id, UseShopType tag) {
    const KFShopInfo* row = FindRow<KFShopInfo>(id);
    return row && row->Tag() == tag;
}

void KFShopInfo::ListColumns(RowReader& columns) {
    columns("Order", mOrder);
    columns("Type", mType);
    columns("Price", mPrice);
    columns("Number", mNumber);
    columns("Name", mName);
    columns("Texture", mTexture);
    columns("Texture2", mTexture2);
    columns("Tag", mTag);
    columns("SkinTexture", mSkinTexture);
    columns("SkinTexture2", mSkinTexture2);
    // The list starts at 2, as the plain Texture column has no number and stays out of it. Id 2
    // therefore means Texture2.
    m_Texture.Fill(2, {mTexture2});
    m_SkinTexture.Fill(2, {mSkinTexture2});
}

}  // namespace KF::Main
