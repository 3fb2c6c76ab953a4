/*
 * Draws one shop row as a cell and turns taps on it into a preview, an equip or a purchase.
 * ReloadData stores the row and tab, then Refresh rebuilds the whole cell: it hides the optional
 * parts, applies the look of the tab, and last adds the offer that fits the row's buy type. Taps
 * branch on the same tab and type and pass the work to ShopActions, PlayerService or another form.
 * The drawing code needs a row, so ReloadData has to come first; the click handlers check for one
 * themselves.
 */
#include "game/forms/shop/BigShopItem.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "framework/ui/UIUtils.h"
#include "game/data/ShopId.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/bonus/FreeGold.h"
#include "game/forms/shop/ShopActions.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

// These factors scale the icon's width and height alike: at 0.45 a picture 200 units wide is drawn
// 90 wide.
constexpr float kCardBackIconScale = 0.45f;
constexpr float kStoreIconScale = 0.42f;
constexpr float kGoldPackIconScale = 0.5f;
constexpr float kFreeCoinsIconScale = 0.52f;

const std::string& ShopIconOf(const KFShopInfo& row) {
    return LocalABGroupManager::Instance().GetDefaultBGIcon(row);
}

}  // namespace

ENGINE_COMPONENT(BigShopItem);

void BigShopItem::ListFields(Fields& fields) {
    fields("BgIcon", BgIcon);
    fields("Effect", Effect);
    fields("Icon", Icon);
    fields("ViewButton", ViewButton);
    fields("BuyButton", BuyButton);
    fields("ViewIcon", ViewIcon);
    fields("GoldNode", GoldNode);
    fields("AdNode", AdNode);
    fields("IAPNode", IAPNode);
    fields("GoldText", GoldText);
    fields("AdText", AdText);
    fields("IAPText", IAPText);
    fields("SelectFrame", SelectFrame);
    fields("OwnedNode", OwnedNode);
    fields("TitleMiddle", TitleMiddle);
    fields("TitleTop", TitleTop);
    fields("TitleBottom", TitleBottom);
    fields("TimeLimitNode", TimeLimitNode);
    fields("TimeLimitText", TimeLimitText);
}

// The buttons are connected before ReloadData has supplied a row, which is why both click handlers
// test mInfo.
void BigShopItem::OnCreate() {
    ViewButton->Clicked().Connect(this, &BigShopItem::OnClickViewButton);
    BuyButton->Clicked().Connect(this, &BigShopItem::OnClickBuyButton);
}

// Keeps the address of the row, not a copy, so the row must outlive its use by this cell. Calling
// it again with another row is fine, since Refresh starts from a hidden state.
void BigShopItem::ReloadData(const KFShopInfo& row, ShopUIType tab) {
    mInfo = &row;
    mShopUIType = tab;
    Refresh();
}

// Dereferences mInfo, as CheckCanUse does, so a row must be set.
bool BigShopItem::CheckUse() const {
    return PlayerService::Instance().IsInUse(*mInfo);
}

bool BigShopItem::CheckCanUse() const {
    return PlayerService::Instance().Owns(*mInfo);
}

// The three loops are split by handle type, because a braced list in a range-for must hold a
// single type. BuyButton and TimeLimitNode are left out: Refresh and ShowTabLook set those to on
// or off explicitly each time.
void BigShopItem::HideAll() {
    for (const auto& text : {TitleMiddle, TitleTop, TitleBottom}) text->GetNode().SetActive(false);
    for (const auto& image : {BgIcon, Effect, Icon}) image->GetNode().SetActive(false);
    for (const auto& node : {SelectFrame, OwnedNode, GoldNode, AdNode, IAPNode, ViewIcon}) node->SetActive(false);
}

// The order matters. HideAll clears what the previous row switched on, and ShowOffer comes last
// because it may replace the icon, its scale and the time limit label set by the earlier steps.
void BigShopItem::Refresh() {
    HideAll();
    TitleMiddle->SetText(Localized(mInfo->Name()));
    TitleTop->SetText(Localized(mInfo->Name()));
    // The limited table wears the label until the player owns it. A subscription row turns the
    // same node on later, in ShowSubscription, with another text.
    TimeLimitNode->SetActive(mInfo->Id() == ShopId::kLimitedTable && !CheckCanUse());
    TimeLimitText->SetText(Localized("TimeLimitKey"));
    SelectFrame->SetActive(CheckUse());
    ShowTabLook();
    ShowOffer();
}

// Tables use the middle title and BgIcon; the other tabs use the top title, Icon and Effect.
// Feature rows stop halfway, as their picture comes from ShowOffer.
void BigShopItem::ShowTabLook() {
    const bool isTable = mShopUIType == ShopUIType::Background;
    (isTable ? TitleMiddle : TitleTop)->GetNode().SetActive(true);
    (isTable ? BgIcon : Icon)->GetNode().SetActive(true);
    Effect->GetNode().SetActive(!isTable);
    // A feature row keeps its buy button at all times, while a skin loses it once owned.
    BuyButton->GetNode().SetActive(mShopUIType == ShopUIType::Feature || !CheckCanUse());
    if (mShopUIType == ShopUIType::Feature) return;

    // A skin not yet owned shows ViewIcon, and an owned one shows OwnedNode unless it is in use.
    // For an owned skin in use both stay off, leaving the SelectFrame set in Refresh.
    ViewIcon->SetActive(!CheckCanUse());
    OwnedNode->SetActive(CheckCanUse() && !CheckUse());
    if (isTable) {
        UIUtils::ReplaceImageInAtlas(BgIcon, ShopIconOf(*mInfo), true);
    } else {
        SetIcon(ShopIconOf(*mInfo), kCardBackIconScale);
    }
}

// Only one offer is drawn per row. A type without a case adds nothing, so the cell keeps what
// ShowTabLook gave it.
void BigShopItem::ShowOffer() {
    switch (mInfo->Type()) {
        case BuyType::CashSub: ShowSubscription(); break;
        case BuyType::CashBuy: ShowStoreItem(); break;
        case BuyType::AdGold: ShowFreeCoins(); break;
        case BuyType::GoldBuy:
            GoldNode->SetActive(true);
            GoldText->SetText(std::to_string(mInfo->Price()));
            break;
        case BuyType::AdBuy:
            AdNode->SetActive(true);
            AdText->SetText(ShopActions::AdProgress(*mInfo));
            break;
        default: break;
    }
}

void BigShopItem::ShowSubscription() {
    SetIcon(ShopIconOf(*mInfo), kStoreIconScale);
    TimeLimitNode->SetActive(true);
    TimeLimitText->SetText(Localized("SubscribeKey"));
    ShowStorePlate(ShopActions::SubscriptionOffer(mInfo->Id()));
}

// Serves gold packs on the feature tab as well as skins sold for money. On the card back tab it
// replaces the picture that ShowTabLook set at 0.45 with the row's Texture at 0.42; on the table
// tab Icon is hidden, so the change does not show.
void BigShopItem::ShowStoreItem() {
    const bool isGoldPack = mShopUIType == ShopUIType::Feature;
    SetIcon(mInfo->Texture(), isGoldPack ? kGoldPackIconScale : kStoreIconScale);
    TitleBottom->GetNode().SetActive(isGoldPack);
    TitleBottom->SetText(fmt::format("x{}", mInfo->Number()));
    ShowStorePlate(ShopActions::StorePrice(mInfo->Id(), Localized("LoadingKey")));
}

void BigShopItem::ShowFreeCoins() {
    // With no claims left the cell returns early, so TitleBottom stays hidden from HideAll and no
    // amount is promised.
    if (!FreeGold::IsLeftToday()) {
        SetIcon("Common_Item/jinbi_5", kFreeCoinsIconScale);
        ShowStorePlate(Localized("WaitTomorrowKey"));
        return;
    }
    // The claims already made today select the next reward. After two claims, step is 2: the
    // amount is GetBonusGold(2) and, if an ad is needed, the picture is jinbi_3.
    const int step = FreeGold::ClaimsToday();
    TitleBottom->GetNode().SetActive(true);
    TitleBottom->SetText(fmt::format("x{}", PlayerService::Instance().GetBonusGold(step)));
    if (FreeGold::NeedsAd()) {
        SetIcon(fmt::format("Common_Item/jinbi_{}", step + 1), kFreeCoinsIconScale);
        AdNode->SetActive(true);
        AdText->SetText(Localized("FreeKey"));
    } else {
        SetIcon(ShopIconOf(*mInfo), kFreeCoinsIconScale);
        ShowStorePlate(Localized("FreeKey"));
    }
}

void BigShopItem::SetIcon(std::string_view path, float scale) {
    UIUtils::ReplaceImageInAtlas(Icon, path, true);
    // Sets the scale on every call, as a reused cell may still carry the factor of its previous
    // row.
    Icon->GetTransform().SetLocalScale({scale, scale, 1});
}

void BigShopItem::ShowStorePlate(std::string_view text) {
    IAPNode->SetActive(true);
    IAPText->SetText(text);
}

// What a tap on the cell does depends on tab and ownership: a feature is bought at once, an owned
// skin is equipped, and any other skin opens its preview.
void BigShopItem::OnClickViewButton() {
    if (!mInfo) return;
    SoundExtension::PlaySound(SoundId::kClick);
    if (mShopUIType == ShopUIType::Feature) {
        // The click sound has just been played, so false keeps it from sounding twice.
        OnClickBuyButtonBuySound(false);
    } else if (CheckCanUse()) {
        OnClickBtnEquip();
    } else {
        UiManager::Instance().OpenForm(UIFormId::ShopPreviewForm, mInfo);
    }
}

void BigShopItem::OnClickBuyButton() {
    if (mInfo) OnClickBuyButtonBuySound(true);
}

// Both callers have checked mInfo. On the feature tab free coins are claimed and anything else
// goes to OnClickBtnBuy; on the skin tabs the buy type picks the route, and types other than the
// three listed do nothing.
void BigShopItem::OnClickBuyButtonBuySound(bool sound) {
    if (sound) SoundExtension::PlaySound(SoundId::kClick);
    const BuyType type = mInfo->Type();
    if (mShopUIType == ShopUIType::Feature) {
        type == BuyType::AdGold ? OnFreeGold() : OnClickBtnBuy();
    } else if (type == BuyType::CashBuy) {
        OnClickBtnBuy();
    } else if (type == BuyType::GoldBuy) {
        OnClickBtnGoldBuy();
    } else if (type == BuyType::AdBuy) {
        OnClickBtnAd();
    }
}

void BigShopItem::OnClickBtnBuy() {
    ShopActions::ReportSelected(*mInfo);
    if (mInfo->Type() == BuyType::CashSub) {
        // The confirm form reads this back with any_cast, which needs the exact type, so mInfo
        // must go out as a const KFShopInfo*.
        UiManager::Instance().OpenForm(UIFormId::IAPConfirmForm, mInfo);
    } else {
        PlayerService::Instance().BuyShopItemBuyNew(*mInfo);
    }
}

void BigShopItem::OnClickBtnGoldBuy() {
    ShopActions::BuyWithGold(*mInfo, this);
}

void BigShopItem::OnClickBtnAd() {
    ShopActions::WatchAdFor(*mInfo);
}

void BigShopItem::OnFreeGold() {
    // The payout may arrive after the cell has been destroyed, so the callback holds a handle and
    // tests it. If the cell shows another row by then, Refresh simply redraws that row.
    ShopActions::ClaimFreeCoins(*mInfo, true, [cell = Handle<BigShopItem>(this)] {
        if (cell) cell->Refresh();
    });
}

void BigShopItem::OnClickBtnEquip() {
    PlayerService::Instance().UseShopItem(mInfo->Id());
}

}  // namespace KF::Main
