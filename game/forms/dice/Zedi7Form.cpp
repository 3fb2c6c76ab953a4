/*
 * Connects the dice form's controls, resets it on each opening, and keeps the gold, the table
 * picture and the record of sums up to date. OnOpen clears the guide, the roll flag and the stake
 * before it sets a choice and perhaps starts the guide. The gold follows refresh events. A roll
 * that is still playing when the form closes is settled through the result node, which is also
 * asked to settle when the game quits or pauses.
 */
#include "game/forms/dice/Zedi7Form.h"

#include "engine/fields/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/forms/common/GoldCounter.h"
#include "game/forms/common/TableBackground.h"
#include "game/forms/dice/Zedi7ItemNode.h"
#include "game/forms/dice/Zedi7RecordItem.h"
#include "game/forms/dice/Zedi7ResultNode.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(Zedi7Form);

void Zedi7Form::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    RuleBtn->Clicked().Connect(this, &Zedi7Form::OnRuleBtnClick);
    CloseBtn->Clicked().Connect(this, &Zedi7Form::OnCloseBtnClick);
    GuideBtn->Clicked().Connect(this, &Zedi7Form::OnGuideBtnClick);
    DButton->Clicked().Connect(this, &Zedi7Form::OnDButtonClick);
    AButton->Clicked().Connect(this, &Zedi7Form::OnAButtonClick);
    RollBtn->Clicked().Connect(this, &Zedi7Form::OnRollBtnClick);
    GuideMaskUpBtn->Clicked().Connect(this, &Zedi7Form::OnGuideMaskUpBtnClick);
    // Each handler copies its item's index now, so the indices must be in place before this runs.
    for (const Zedi7ItemNode* item : ItemNodes()) {
        item->Btn->Clicked().Connect(this, [this, index = item->Index] { OnZedi7ItemEvent(index); });
    }
}

void Zedi7Form::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    KFNotification::Push(this, Notification::EventId_Home_Gold, Notification::Home_Gold_ForceResetAssetDepth);
    // The manager is shared, so the place that coins fly to is set again on each opening.
    AssetEffectManager::Instance().EndTransform_ShopGold = CoinIcon;
    Listen({Notification::EventId_PlayerInfo}, &Zedi7Form::OnNotification);
    SettleWhenInterrupted();
    RefreshTableBg(false);
    // The amount is set directly here; a new counter would otherwise count up from 0.
    RefreshGoldAnim(true);

    const bool hasPlayed = PlayerService::Instance().Data.IsPlayZedi7();
    // A form that is opened again may still hold the guide step and roll flag of its last use, so
    // both are cleared before the rest is set up.
    EndGuide();
    DoAnimEnd();
    SetBidIndex(0);
    // A returning player starts with kSmall chosen. On the first visit nothing is chosen, and the
    // guide begins below.
    OnZedi7ItemEvent(hasPlayed ? Zedi7Option::kSmall : Zedi7Option::kNone);
    ReloadResultView();
    InitResultNode();
    // This has to come after EndGuide, which would end the guide again.
    if (!hasPlayed) DoGuideEvent();
    AdService::Instance().ShowBanner(UIFormId::Zedi7Form, AdService::BottomBannerId);
}

/// The stake is taken at the roll, so its outcome must be in the record before the settings are last written. A game in
/// the background may be ended without notice; if it comes back, the roll plays on to its end.
void Zedi7Form::SettleWhenInterrupted() {
    GameEntry::OnQuitAction.Connect(WhileOpen(), [this] { Zedi7ResultNode->Settle(); });
    GameEntry::OnPauseAction.Connect(WhileOpen(), [this](bool paused) {
        // The signal also comes with false, when the game returns, and then there is nothing to
        // settle.
        if (paused) Zedi7ResultNode->Settle();
    });
}

void Zedi7Form::OnClose(bool isShutdown, const std::any& userData) {
    // The flag is down once DoAnimEnd has run, so a finished roll is not settled again. A shutdown
    // skips this branch as well; quitting has its own handler in SettleWhenInterrupted.
    if (mIsDoAnim && !isShutdown) {
        Zedi7ResultNode->Settle();
        // Pushed after the settling, so that listeners read the gold with the outcome in it.
        KFNotification::Push(this, Notification::EventId_PlayerInfo, Notification::Player_RefreshGold);
    }
    KFForm::OnClose(isShutdown, userData);
    StatisticsService::Instance().OnEvent(StatId::kDiceClose);
    AdService::Instance().CloseBanner(UIFormId::Zedi7Form);
}

std::array<Zedi7ItemNode*, 3> Zedi7Form::ItemNodes() const {
    // The handles are dereferenced without a test, so all three must be bound before OnInit first
    // calls this.
    return {&*Zedi7ItemNode1, &*Zedi7ItemNode2, &*Zedi7ItemNode3};
}

void Zedi7Form::OnNotification(const KFEventArgs& event) {
    // Other player events are ignored. A gain counts up from the amount shown, and a loss shows at
    // once.
    if (event.EventType == Notification::Player_RefreshGold) RefreshGoldAnim(false);
}

void Zedi7Form::RefreshGoldAnim(bool init) {
    GoldNode->RefreshGoldAnim(init);
}

void Zedi7Form::RefreshTableBg(bool keep) {
    TableBackground::Refresh(*Bg, keep);
}

void Zedi7Form::InitResultNode() {
    Zedi7ResultNode->Init();
}

void Zedi7Form::ReloadResultView() {
    const std::vector<int>& sums = PlayerService::Instance().GetZedi7Results();
    // The slots set the length: with 3 sums and 5 slots the last two get 0, and sums beyond the
    // last slot are left out.
    for (size_t i = 0; i < Zedi7RecordItems.size(); ++i) Zedi7RecordItems[i]->SetText(i < sums.size() ? sums[i] : 0);
}

void Zedi7Form::OnRuleBtnClick() {
    StatisticsService::Instance().OnEvent(StatId::kDiceRulesClick);
    UiManager::Instance().OpenForm(UIFormId::Zedi7HelpForm);
}

void Zedi7Form::ListFields(Fields& fields) {
    // OnInit and OnOpen use many of these handles without a null test, so a new control has to be
    // listed here before they can rely on it.
    KFForm::ListFields(fields);
    fields("Bg", Bg);
    fields("RuleBtn", RuleBtn);
    fields("GuideBtn", GuideBtn);
    fields("CloseBtn", CloseBtn);
    fields("RollBtn", RollBtn);
    fields("DButton", DButton);
    fields("AButton", AButton);
    fields("BindLabel", BindLabel);
    fields("GoldNode", GoldNode);
    fields("CoinIcon", CoinIcon);
    fields("Zedi7ItemNode1", Zedi7ItemNode1);
    fields("Zedi7ItemNode2", Zedi7ItemNode2);
    fields("Zedi7ItemNode3", Zedi7ItemNode3);
    fields("Zedi7RecordItems", Zedi7RecordItems);
    fields("Zedi7ResultNode", Zedi7ResultNode);
    fields("UIParticle", UIParticle);
    fields("GuideBg", GuideBg);
    fields("GuideNode1", GuideNode1);
    fields("GuideNode2", GuideNode2);
    fields("GuideFingerNode", GuideFingerNode);
    fields("GuideText", GuideText);
    fields("GuideMaskUpNode", GuideMaskUpNode);
    fields("GuideMaskUpBtn", GuideMaskUpBtn);
    fields("GuideItemNodes", GuideItemNodes);
    fields("GuideRollBtn", GuideRollBtn);
    fields("GuideGraphic", GuideGraphic);
}

}  // namespace KF::Main
