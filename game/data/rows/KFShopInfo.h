#pragma once

#include <string>

#include "game/data/NumberedColumns.h"
#include "game/data/TableRow.h"

namespace KF::Main {

/// How a shop item is obtained.
enum class BuyType {
    Free = 0,
    CashSub = 1,
    CashBuy = 2,
    GoldBuy = 3,
    /// The daily free coins.
    AdGold = 4,
    AdBuy = 7,
};

/// What a shop item is.
enum class UseShopType {
    None = 0,
    /// Either subscription.
    AdWipe = 1,
    /// In spite of the name: a gold pack, or the free coins.
    CardRecord = 2,
    Card = 3,
    Bg = 4,
};

/// An item of the shop.
class KFShopInfo : public TableRow<> {
public:
    /// Whether the table has that id, as an item of that kind.
    static bool Exists(int id, UseShopType tag);

    int Order() const { return mOrder; }
    BuyType Type() const { return mType; }
    /// Gold, or a number of ads.
    int Price() const { return mPrice; }
    int Number() const { return mNumber; }
    /// A text key.
    const std::string& Name() const { return mName; }
    const std::string& Texture() const { return mTexture; }
    const std::string& Texture2() const { return mTexture2; }
    UseShopType Tag() const { return mTag; }
    const std::string& SkinTexture() const { return mSkinTexture; }
    const std::string& SkinTexture2() const { return mSkinTexture2; }
    bool IsSkin() const { return mTag == UseShopType::Card || mTag == UseShopType::Bg; }

    int TextureCount() const { return m_Texture.Count(); }
    const std::string& GetTexture(int id) const { return m_Texture.Get(id); }
    const std::string& GetTextureAt(int index) const { return m_Texture.GetAt(index); }

    int SkinTextureCount() const { return m_SkinTexture.Count(); }
    const std::string& GetSkinTexture(int id) const { return m_SkinTexture.Get(id); }
    const std::string& GetSkinTextureAt(int index) const { return m_SkinTexture.GetAt(index); }

private:
    void ListColumns(RowReader& columns) override;

    NumberedColumns<std::string> m_Texture{"Texture"};
    NumberedColumns<std::string> m_SkinTexture{"SkinTexture"};

    int mOrder = 0;
    BuyType mType{};
    int mPrice = 0;
    int mNumber = 0;
    std::string mName;
    std::string mTexture;
    std::string mTexture2;
    UseShopType mTag{};
    std::string mSkinTexture;
    std::string mSkinTexture2;
};

}  // namespace KF::Main
