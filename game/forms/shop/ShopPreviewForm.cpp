/*
 * Previews a skin on a table and offers the button that matches its buy type. OnOpenRow reports
 * the visit, draws the view and asks for a banner, and OnClose takes the banner down and clears
 * the row. mInfo therefore also tells whether the form still has something to sell: the buttons
 * and the ad callback check it before acting.
 */
#include "game/forms/shop/ShopPreviewForm.h"

#include "engine/fields/Fields.h"
#include "framework/ui/UIUtils.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/common/TableBackground.h"
#include "game/forms/shop/ShopActions.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"
#include "game/shell/UIFormId.h"

namespace KF::Main {

using namespace Engine;

namespace {

// Angles of a fan in degrees: the first card is turned to 84 and each next one by 12 less, so the
// first three stand at 84, 72 and 60.
constexpr float kPreviewFanStart = 84;
constexpr float kPreviewFanStep = 12;

void ShowPreviewPicture(Handle<Image> image, const std::string& name) {
    UIUtils::ReplaceUIImage(image, name, false, UIUtils::PathStyle::Texture);
}

}  // namespace

ENGINE_COMPONENT(ShopPreviewForm);

void ShopPreviewForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("CardNodes1", CardNodes1);
    fields("CardNodes2", CardNodes2);
    fields("CardNodes3", CardNodes3);
    fields("CardPos", CardPos);
    fields("CardNode", CardNode);
    fields("Bg", Bg);
    fields("Rail", Rail);
    fields("CardMianNode", CardMianNode);
    fields("TrickNode", TrickNode);
    fields("CloseBtn", CloseBtn);
    fields("BuyBtn", BuyBtn);
    fields("AdBtn", AdBtn);
    fields("IAPBtn", IAPBtn);
    fields("TitleText", TitleText);
    fields("BuyText", BuyText);
    fields("AdText", AdText);
    fields("IAPText", IAPText);
}

void ShopPreviewForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    CloseBtn->Clicked().Connect(this, [this] { Close(); });
    BuyBtn->Clicked().Connect(this, &ShopPreviewForm::OnBuyBtn);
    AdBtn->Clicked().Connect(this, &ShopPreviewForm::OnAdBtn);
    IAPBtn->Clicked().Connect(this, &ShopPreviewForm::OnIAPBtn);
}

void ShopPreviewForm::OnOpenRow() {
    ShopActions::Report("shoppreview_", *mInfo);
    ReloadView();
    GameEntry::Platform->OnRecheckReturnData.Connect(WhileOpen(), [this] { OnRecheckReturnData(); });
    CheckCanShowBanner();
}

void ShopPreviewForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    // The banner is left alone during shutdown.
    if (!isShutdown) CloseBanner();
    // Cleared so that a late tap finds no row, and an ad finishing after the close no longer
    // matches the row it was watched for.
    mInfo = nullptr;
}

void ShopPreviewForm::CheckCanShowBanner() {
    AdService::Instance().ShowBanner(UIFormId::ShopPreviewForm, AdService::BottomBannerId);
}

void ShopPreviewForm::CloseBanner() {
    AdService::Instance().CloseBanner(UIFormId::ShopPreviewForm);
}

void ShopPreviewForm::ReloadView() {
    TitleText->SetText(Localized(mInfo->Name()));
    // Comes before the skin check, so a row that is not a skin still gets its title and buttons.
    ShowButtons();
    if (!mInfo->IsSkin()) return;

    const bool isCardBack = mInfo->Tag() == UseShopType::Card;
    CardMianNode->SetActive(isCardBack);
    TrickNode->SetActive(!isCardBack);
    // A card back is shown on the table the player is using now; a table is shown as itself.
    ShowTable(isCardBack ? RowOf<KFShopInfo>(PlayerService::Instance().Data.UseBgId()) : *mInfo);
    if (isCardBack) ShowCardBacks();
}

// At most one button is visible, since the three tests exclude one another, and a row of another
// type shows none. The texts are filled in regardless. It is also called alone after an ad, to
// update the progress.
void ShopPreviewForm::ShowButtons() {
    IAPBtn->GetNode().SetActive(mInfo->Type() == BuyType::CashBuy);
    BuyBtn->GetNode().SetActive(mInfo->Type() == BuyType::GoldBuy);
    AdBtn->GetNode().SetActive(mInfo->Type() == BuyType::AdBuy);
    IAPText->SetText(ShopActions::StorePrice(mInfo->Id(), "Loading"));
    BuyText->SetText(std::to_string(mInfo->Price()));
    AdText->SetText(ShopActions::AdProgress(*mInfo));
}

void ShopPreviewForm::ShowTable(const KFShopInfo& table) {
    ShowPreviewPicture(Bg, LocalABGroupManager::Instance().GetDefaultBG(table));
    TableBackground::ShowRail(*Rail, table);
}

void ShopPreviewForm::ShowCardBacks() {
    const std::string& back = LocalABGroupManager::Instance().GetDefaultBG(*mInfo);
    const std::array fans = {&CardNodes1, &CardNodes2, &CardNodes3};
    // The shorter of the two lists sets the limit, so with two entries in CardPos only the first
    // two fans are dressed.
    for (size_t index = 0; index < std::min(CardPos.size(), fans.size()); ++index) {
        float angle = kPreviewFanStart;
        for (const Handle<Image>& card : *fans[index]) {
            ShowPreviewPicture(card, back);
            card->GetTransform().SetLocalEulerAngles({0, 0, angle});
            angle -= kPreviewFanStep;
        }
    }
    // CardNode stands outside the fans, so it gets the picture but keeps its angle.
    ShowPreviewPicture(CardNode, back);
}

void ShopPreviewForm::OnBuyBtn() {
    if (!mInfo) return;
    // Comes after the test, so a tap without a row makes no sound.
    SoundExtension::PlaySound(SoundId::kClick);
    ShopActions::BuyWithGold(*mInfo, this);
}

void ShopPreviewForm::OnIAPBtn() {
    if (!mInfo) return;
    SoundExtension::PlaySound(SoundId::kClick);
    ShopActions::ReportSelected(*mInfo);
    PlayerService::Instance().BuyShopItemBuyNew(*mInfo);
}

void ShopPreviewForm::OnAdBtn() {
    if (!mInfo) return;
    SoundExtension::PlaySound(SoundId::kClick);
    // By the time the ad ends the form may be gone, closed, or open for another row. The handle
    // covers the first case, and comparing mInfo with the captured row covers the others; the ad
    // itself is counted in WatchAdFor either way.
    ShopActions::WatchAdFor(*mInfo, [form = Handle<ShopPreviewForm>(this), asker = mInfo](bool isUnlocked) {
        if (form && form->mInfo == asker) form->OnAdCounted(isUnlocked);
    });
}

// An unlocked skin needs no more offers, so the form closes. Otherwise the buttons are redrawn,
// for example from "1/3" to "2/3".
void ShopPreviewForm::OnAdCounted(bool isUnlocked) {
    if (isUnlocked) {
        Close();
    } else {
        ShowButtons();
    }
}

}  // namespace KF::Main
