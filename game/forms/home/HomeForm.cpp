/*
 * Runs the home screen: the player's strip, the doors to the side features, the choice of deals
 * and the new player's pointers. OnInit finds the parts and OnOpen fills them; after that,
 * notifications redraw the part whose data has changed. The gold strip can be raised above other
 * forms while coins fly to it, under a count shared by those who raise it. OnClose hands back what
 * opening took: the banner, the coins' target and the raised strip.
 */
#include "game/forms/home/HomeForm.h"

#include "engine/fields/Fields.h"
#include "framework/core/KFNotification.h"
#include "framework/core/time/KFTimeUtils.h"
#include "game/Constant.h"
#include "game/data/BuiltInHead.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/common/ExperienceBar.h"
#include "game/forms/common/TableBackground.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/StoredTime.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

/// Above the pop-ups and the flying coins, whose groups all have negative depths.
constexpr int kRaisedGoldOrder = 260;

bool HasStartedAGame() {
    const StatisticsService& statistics = StatisticsService::Instance();
    return statistics.GetNum(StatId::kLocalGameStart) > 0 || statistics.GetNum(StatId::kOnlineGameStart) > 0;
}

// Zero or negative once the free spin is due.
TimeSpan TimeToFreeSpin() {
    return StoredDateTime(PlayerService::Instance().Data.FreeRouletteTime()) - KFTimeUtils::CurrentNetTime();
}

}  // namespace

ENGINE_COMPONENT(HomeForm);

void HomeForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("SingleBtnName1", SingleBtnName1);
    fields("OnLineBtnName1", OnLineBtnName1);
    fields("SingleBtnName2", SingleBtnName2);
    fields("OnLineBtnName2", OnLineBtnName2);
    fields("Bid8Animation", Bid8Animation);
    fields("Zedi7Btn", Zedi7Btn);
}

void HomeForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    StatisticsService::Instance().OnEvent(StatId::kHomeCreated);
    AdService::Instance().SetCanShowInterstitial(true);

    mTableBg = At<Image>("ImgBg");
    FindPlayerStrip();
    FindRoundToggles();
    HookButtons();
    RouletteTime = BtnRoulette->GetNode().At<Text>("CountDown/Text");
    RouletteRed = BtnRoulette->GetNode().At("Red");
    BonusRed = BtnBonus->GetNode().At("Red");
    mDoors = At("NodeTop/TopLeftNode");
    MissionRed = mDoors->At("BtnMission/Red");
}

void HomeForm::FindPlayerStrip() {
    const Node& player = At("NodeTop/NodePlayer");
    mUIHead.emplace(player.At("UIHead"));
    mTextName = player.At<Text>("Name/NameText");
    ExpSlider = player.At<Slider>("Slider");
    ExpText = player.At<Text>("Slider/Text");
    Level = player.At<Text>("ImgLv/TextLv");

    const Node& gold = At("NodeTop/GoldNode");
    GoldCanvas = gold.Require<Canvas>();
    GoldIcon = gold.At("Image");
    Gold = gold.Require<GoldCounter>();
    // The end of a count-up gives back one raise of the strip, just as a reset notification does.
    Gold->settled.Connect(this, &HomeForm::ResetAssetDepth);
}

void HomeForm::FindRoundToggles() {
    // The first child is the group's ground.
    const Node& group = At("ScrollView/Viewport/Content/RoundNumNode");
    // Starts at 1 to pass over the ground.
    for (int child = 1; child < group.ChildCount(); ++child) {
        auto& toggle = group.Child(child).Require<Toggle>();
        // The size is taken before the toggle is added, so it equals the toggle's own place in the
        // list: child 1 gets 0, child 2 gets 1.
        toggle.ValueChanged().Connect(this, [index = RoundNumList.size()](bool on) {
            if (on) OnSelectRoundNum(index);
        });
        RoundNumList.emplace_back(toggle);
    }
}

void HomeForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    ReloadHomeBtnByAB();
    TrySkinDataManager::Instance().SetBgId(0);
    TrySkinDataManager::Instance().SetCardId(0);
    GameEntry::Platform->StatOpenAppTime();
    GameEntry::Platform->ShowSplashStatus(true);
    // Tells the flying coins where to land while this form is open. OnClose clears it again.
    AssetEffectManager::Instance().EndTransform_Gold = GoldIcon;
    Listen({Notification::EventId_PlayerInfo, Notification::EventId_Shop, Notification::EventId_Guide,
            Notification::EventId_AB, Notification::EventId_Mission, Notification::EventId_Home_Gold},
           &HomeForm::OnNotification);
    SoundExtension::PlaySound(SoundId::kHomeMusic);

    // Goes before TryShowGuide, because RefreshGold inside it decides which doors are visible and
    // the guide points only at a visible one.
    ShowPlayerInfo();
    RefreshTableBg(false);
    TryShowGuide();
    // Kept so that OnClose can tell whether the player changed the number of deals during this
    // visit.
    OriginRoundNum = PlayerService::Instance().GetRoundNumPerGame(false);
    RefreshRoundNum();
    RefreshChallenge();
    RefreshMission();
    AdService::Instance().ShowBanner(UIFormId::HomeForm, AdService::BottomBannerId);
    RefreshNoADsAB();
}

void HomeForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    // At shutdown the services below are left untouched.
    if (isShutdown) return;
    AdService::Instance().CloseBanner(UIFormId::HomeForm);
    KFNotification::Push(this, Notification::EventId_Guide, Notification::Guide_Close);
    AssetEffectManager::Instance().EndTransform_Gold = nullptr;
    // The count-up that would have let the strip down again has ended with the form.
    ForceResetAssetDepth();
    ReportRoundNumChange();
}

void HomeForm::ReportRoundNumChange() const {
    const int deals = PlayerService::Instance().GetRoundNumPerGame(true);
    // Reported once per visit, by comparing the start with the end. Switching to another number
    // and back counts as no change.
    if (deals == OriginRoundNum) return;
    if (deals == 3) StatisticsService::Instance().OnEvent(StatId::kHomeThreeDealsChosen);
    if (deals == 5) StatisticsService::Instance().OnEvent(StatId::kHomeFiveDealsChosen);
}

void HomeForm::OnNotification(const KFEventArgs& event) {
    const std::string& key = event.EventType;
    if (key == Notification::Player_ChangeName) {
        ShowName();
    } else if (key == Notification::Player_ChangeHead) {
        ShowHead();
    } else if (key == Notification::Player_RefreshGold) {
        RefreshGold(false);
    } else if (key == Notification::Player_RefreshExp) {
        RefreshExp();
    } else if (key == Notification::Shop_UseItem) {
        // The payload is the type of the item put to use; other types do not affect the table.
        if (event.Payload<int>() == static_cast<int>(UseShopType::Bg)) RefreshTableBg(true);
    } else if (key == Notification::Guide_Check) {
        TryShowGuide();
    } else if (key == Notification::RefreshAB) {
        RefreshAB();
    } else if (key == Notification::Mission_Complete || key == Notification::Mission_Get) {
        RefreshMission();
    } else if (key == Notification::Home_Gold_ShowAssetDepth) {
        ShowAssetDepth();
    } else if (key == Notification::Home_Gold_ResetAssetDepth) {
        ResetAssetDepth();
    } else if (key == Notification::Home_Gold_ForceResetAssetDepth) {
        ForceResetAssetDepth();
    }
}

void HomeForm::ShowPlayerInfo() {
    ShowName();
    ShowHead();
    RefreshGold(true);
    RefreshExp();
}

void HomeForm::ShowName() {
    mTextName->SetText(PlayerService::Instance().Data.ShownName());
}

void HomeForm::ShowHead() {
    mUIHead->SetHeadImg(BuiltInHead::Path(PlayerService::Instance().Data.IconId()));
}

void HomeForm::RefreshExp() {
    ExperienceBar::Refresh(*ExpSlider, *ExpText, *Level);
}

void HomeForm::RefreshGold(bool init) {
    Gold->RefreshGoldAnim(init);

    const UserData& player = PlayerService::Instance().Data;
    // A door disappears when its daily allowance is used up.
    BtnBonus->GetNode().SetActive(player.TodayGetBonue() < PlayerService::kDailyBonusCount);
    // The red dot marks a day on which no bonus has been taken yet.
    BonusRed->SetActive(player.TodayGetBonue() == 0);
    BtnRoulette->GetNode().SetActive(player.TodayPlayRoulette() < PlayerService::kDailySpinCount);
    RouletteRed->SetActive(TimeToFreeSpin() <= TimeSpan());
    // Reads which doors are active, so it must follow the changes above.
    MarkDoorGaps();
    // Each refresh starts a new count-down. The old one is stopped first, or two routines would
    // write to the same label.
    mCountDown.Stop();
    mCountDown = StartRoutine(RouletteCountDown());
}

Routine HomeForm::RouletteCountDown() {
    Node& pill = *RouletteTime->GetNode().Parent();
    // The time left is worked out anew each frame rather than counted down. If the spin is already
    // free, the loop is skipped and the pill hidden at once.
    for (TimeSpan left = TimeToFreeSpin(); left > TimeSpan(); left = TimeToFreeSpin()) {
        pill.SetActive(true);
        RouletteTime->SetText(left.ToString("mm\\:ss"));
        co_await NextFrame();
    }
    pill.SetActive(false);
}

void HomeForm::RefreshTableBg(bool keep) {
    TableBackground::Refresh(*mTableBg, keep);
}

void HomeForm::TryShowGuide() {
    // The pointers wait until a game of either kind has been started, and do not compete with the
    // rating form.
    if (!HasStartedAGame() || UiManager::Instance().IsOpenOrLoading(UIFormId::RateForm)) return;

    StatisticsService& statistics = StatisticsService::Instance();
    // A door is pointed at while it has never been clicked and is visible. The bonus goes first;
    // the roulette gets its turn once the bonus has been clicked or is hidden.
    const auto isUntried = [&](Handle<Button> button, int clickEvent) {
        return statistics.GetNum(clickEvent) == 0 && button->GetNode().IsActiveSelf();
    };
    Handle<Button> target;
    if (isUntried(BtnBonus, StatId::kHomeBonusClick)) {
        target = BtnBonus;
    } else if (isUntried(BtnRoulette, StatId::kHomeRouletteClick)) {
        target = BtnRoulette;
    } else {
        return;
    }
    KFNotification::Push(this, Notification::EventId_Guide, Notification::Guide_Show, target);
    statistics.Save();
}

void HomeForm::RefreshRoundNum() {
    // Three deals is the second toggle, and any other number falls to the first.
    const size_t index = PlayerService::Instance().GetRoundNumPerGame(false) == 3 ? 1 : 0;
    // Set silently and then applied by hand, so the selection is handled exactly once even if the
    // toggle was already on.
    RoundNumList.at(index)->SetOnWithoutNotify(true);
    OnSelectRoundNum(index);
}

void HomeForm::RefreshChallenge() {
    const bool shown = HasStartedAGame();
    BtnChallenge->GetNode().SetActive(shown);
    Zedi7Btn->GetNode().SetActive(shown);
    MarkDoorGaps();
    // A refresh within the two seconds of the opening clip must not start it again.
    if (!shown || mBid8Timer.IsRunning()) return;
    Bid8Animation->Play("open");
    // Tied to the open form, so the loop is not started after the form has closed.
    mBid8Timer = Timer::Register(WhileOpen(), 2, [this] { Bid8Animation->Play("loop", true); });
}

void HomeForm::MarkDoorGaps() {
    // The settings button stands in the same node, outside the row.
    bool isFirst = true;
    for (Node* door : mDoors->Children()) {
        // Hidden doors and children without a caption are passed over, so the first door that
        // shows carries no mark. With the first of three doors hidden, the second has none and the
        // third has one.
        if (!door->IsActiveSelf() || !door->Find("Caption")) continue;
        if (Node* mark = door->Find("Mark")) mark->SetActive(!isFirst);
        isFirst = false;
    }
}

void HomeForm::RefreshMission() {
    MissionRed->SetActive(MissionService::Instance().CheckCanGet() > 0);
}

void HomeForm::RefreshAB() {
    RefreshChallenge();
    ReloadHomeBtnByAB();
    RefreshNoADsAB();
}

void HomeForm::ReloadHomeBtnByAB() {
    // Group 0 gets the first pair of button captions, and any other group the second.
    const bool isFirst = LocalABGroupManager::Instance().GetABByHome() == 0;
    SingleBtnName1->SetActive(isFirst);
    OnLineBtnName1->SetActive(isFirst);
    SingleBtnName2->SetActive(!isFirst);
    OnLineBtnName2->SetActive(!isFirst);
}

void HomeForm::RefreshNoADsAB() {
    // Blocking is switched off first and on again only if the checks below pass, so a period that
    // has run out ends at the next refresh.
    GameEntry::Platform->SetAdBlockingStatus(false);
    const AdFreeMode mode = AdService::ConfiguredAdFreeMode();
    if (mode == AdFreeMode::Off) return;
    // The end itself already counts as over.
    if (KFTimeUtils::CurrentTimeMillis() >= PlayerService::Instance().GetAddNoADs()->EndTime()) return;
    GameEntry::Platform->SetAdBlockingStatus(true);
    if (mode == AdFreeMode::OnlyRewarded) AdService::Instance().BuyDelAd();
}

void HomeForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    KFForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The normal order is noted only while the strip is not raised. Otherwise the raised order
    // could be stored as the normal one, and the strip would never come down.
    if (mShowDepthCount == 0) mUIGroupDepth = GoldCanvas->SortingOrder();
}

void HomeForm::ShowAssetDepth() {
    // Only the first of several overlapping raises changes the order; the others just add to the
    // count.
    if (mShowDepthCount++ == 0) GoldCanvas->SetSortingOrder(kRaisedGoldOrder);
}

void HomeForm::ResetAssetDepth() {
    // The strip comes down with the last reset: after two raises, the first reset leaves 1 and the
    // second 0. A count-up that raised nothing takes the count to -1, and the forced reset brings
    // it back to 0.
    if (--mShowDepthCount <= 0) ForceResetAssetDepth();
}

// Drops any raises still counted. OnClose needs this, since their resets may no longer arrive.
void HomeForm::ForceResetAssetDepth() {
    mShowDepthCount = 0;
    GoldCanvas->SetSortingOrder(mUIGroupDepth);
}

}  // namespace KF::Main
