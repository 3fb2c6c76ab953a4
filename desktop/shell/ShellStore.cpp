/*
 * Answers the game's payment requests from its own shop table, charging nothing. Rows sold for
 * cash become products, which go out as a price list, as messages about what is owned, or as the
 * answer to a payment. Open waits with a looped timer until the table has such rows, then sends
 * prices before ownership. Pay looks up the row, checks ownership, and then ends the purchase by
 * the preset answer or by the player's choice on the screen. The purchases file is the one record
 * of ownership and is read afresh for each request.
 */
#include "desktop/shell/ShellStore.h"

#include <fmt/format.h>

#include "app/table/DataTableComponent.h"
#include "desktop/shell/ShellScreen.h"
#include "desktop/shell/ShellServices.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/GameEntryBase.h"
#include "framework/platform/records/KFPayData.h"
#include "game/data/rows/KFShopInfo.h"

namespace Desktop {

using namespace Engine;

namespace {

using KF::CallBackStatus;
using KF::KFPayData;
using KF::KFPayType;
using KF::Main::BuyType;
using KF::Main::KFShopInfo;

constexpr std::string_view kPurchasesFile = "purchases.json";
constexpr std::chrono::milliseconds kSubscriptionLength = std::chrono::days(30);
constexpr int64_t kMicrosPerCent = 10'000;

struct StoredPurchases {
    /// When each product was last bought, by its id.
    OrderedMap<int, int64_t> purchaseTimes;

    void ListFields(Fields& fields) { fields("purchaseTimes", purchaseTimes); }
};

// Empty both without a table component and while the table has no cash rows; Open takes either as
// not loaded yet.
std::vector<const KFShopInfo*> StoreRows() {
    std::vector<const KFShopInfo*> rows;
    if (!KF::GameEntryBase::DataTable) return rows;
    for (const KFShopInfo* row : KF::GameEntryBase::DataTable->GetAllDataRows<KFShopInfo>()) {
        if (row->Type() == BuyType::CashSub || row->Type() == BuyType::CashBuy) rows.push_back(row);
    }
    return rows;
}

KFPayData ProductOf(const KFShopInfo& row) {
    KFPayData product;
    product.mPayId = row.Id();
    product.mPayType = row.Type() == BuyType::CashSub ? KFPayType::Sku : KFPayType::InApp;
    // A skin is NotConsumable here even if its row is a subscription, while mPayType keeps the
    // row's own kind. What is remembered, reported and allowed to end goes by mType.
    product.mType = row.IsSkin() ? KFPayType::NotConsumable : product.mPayType;
    product.mStatus = CallBackStatus::CALL_SUCCESS;
    product.mProductId = fmt::format("item_{}", row.Id());
    // Prices are whole cents, padded to two digits: 1205 gives "$12.05".
    product.mPrice = fmt::format("${}.{:02}", row.Price() / 100, row.Price() % 100);
    // The constant is 64 bits wide, and so is the product: 499 cents give 4,990,000 micros.
    product.mPriceAmountMicros = row.Price() * kMicrosPerCent;
    product.mPriceCurrencyCode = "USD";
    return product;
}

/// The product with its time of purchase, while the player has it.
std::optional<KFPayData> FindOwned(KFPayData product, const StoredPurchases& purchases) {
    const auto purchase = purchases.purchaseTimes.find(product.mPayId);
    if (purchase == purchases.purchaseTimes.end()) return std::nullopt;
    product.mPurchaseTime = purchase->second;
    // Subscriptions alone run out, and one bought exactly 30 days ago has already ended. Its entry
    // stays in the file until a new purchase overwrites the time.
    const bool hasEnded = product.mType == KFPayType::Sku &&
                          product.mPurchaseTime <= ShellServices::NowMillis() - kSubscriptionLength.count();
    return hasEnded ? std::nullopt : std::optional(product);
}

void SendPriceList() {
    KF::KFPayList list;
    for (const KFShopInfo* row : StoreRows()) list.mValue.push_back(ProductOf(*row));
    ShellServices::Send("PaymentDataList", list.Serialization());
}

void SendOwnedProducts(KFPayType kind) {
    const auto purchases = ShellServices::Load<StoredPurchases>(kPurchasesFile);
    for (const KFShopInfo* row : StoreRows()) {
        const std::optional<KFPayData> owned = FindOwned(ProductOf(*row), purchases);
        if (owned && owned->mType == kind) ShellServices::Send("RecheckReturnData", owned->Serialization());
    }
}

void SendPayment(KFPayData product, CallBackStatus status) {
    product.mStatus = status;
    ShellServices::Send("PaymentReturnData", product.Serialization());
}

/// A purchase that cannot be remembered fails, rather than vanish at the next start.
void CompletePurchase(KFPayData product) {
    product.mPurchaseTime = ShellServices::NowMillis();
    bool isKept = true;
    // An InApp product is used up at once, so it succeeds without touching the file and can be
    // bought again.
    if (product.mType != KFPayType::InApp) {
        auto purchases = ShellServices::Load<StoredPurchases>(kPurchasesFile);
        purchases.purchaseTimes[product.mPayId] = product.mPurchaseTime;
        isKept = ShellServices::Save(kPurchasesFile, ToJson(purchases));
    }
    SendPayment(product, isKept ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED);
}

}  // namespace

void ShellStore::Open() {
    const auto openWhenLoaded = [this] {
        if (StoreRows().empty()) return;
        // Cancelled before sending, or the looped timer would send everything again.
        mWaitForTable.Cancel();
        SendPriceList();
        SendOwnedProducts(KFPayType::NotConsumable);
        ReportSubscriptions();
    };
    // A second Open replaces a wait that is still running, so the lists are not sent twice.
    mWaitForTable.Cancel();
    mWaitForTable = Timer::Register(this, 0, openWhenLoaded, {.looped = true, .realTime = true});
}

void ShellStore::ReportSubscriptions() {
    SendOwnedProducts(KFPayType::Sku);
}

void ShellStore::Pay(int payId) {
    // An empty mAnswer is not equal to Silent, so it goes on to the screen below.
    if (mAnswer == StoreAnswer::Silent) return;

    const std::vector<const KFShopInfo*> rows = StoreRows();
    const auto row = std::ranges::find(rows, payId, &KFShopInfo::Id);
    if (row == rows.end()) {
        // An unknown id still gets an answer: a failure that carries just the id.
        KFPayData unknown;
        unknown.mPayId = payId;
        SendPayment(unknown, CallBackStatus::CALL_FALIED);
        return;
    }

    const KFPayData product = ProductOf(**row);
    // Holds its own copy of the product, because the screen may call it after Pay has returned.
    const auto finish = [product](bool bought) {
        bought ? CompletePurchase(product) : SendPayment(product, CallBackStatus::CALL_CANCEL);
    };
    // Ownership comes before the preset answer, so even Cancel reports an owned product as already
    // owned.
    if (const auto owned = FindOwned(product, ShellServices::Load<StoredPurchases>(kPurchasesFile))) {
        SendPayment(*owned, CallBackStatus::CALL_BILLING_ALREADY_OWNED);
    } else if (mAnswer) {
        finish(mAnswer == StoreAnswer::Buy);
    } else {
        mScreen.ShowPurchase(**row, product.mPrice, finish);
    }
}

}  // namespace Desktop
