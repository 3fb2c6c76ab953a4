/*
 * Runs the missions screen, where each tab has a page with a scroll list, a selection mark and a
 * red dot, all matched by position. OnInit collects these nodes, and OnOpen selects the daily tab,
 * fills the dots and bonus totals and starts to listen for mission events. SwitchTag sets
 * TagIndex, which RefreshList uses to fetch the mission ids into ShowMissionList. OnScroll then
 * binds one id from that list to each cell that is rendered.
 */
#include "game/forms/missions/MissionForm.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "game/Constant.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kBonusCountUpSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(MissionForm);

void MissionForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Title = At<Text>("Contain/TitleNode/Title");
    Hook<KFForm>("Contain/BtnClose", &KFForm::Close);
    // This must come before the loop below, which takes the bonus nodes from the first page that
    // it finds.
    FindTabs();
    for (const Node* total : TagPage.at(0)->At("BonusNode/BonusValueNode").Children()) {
        BonusText.emplace_back().text = total->At<Text>("TagDes");
    }
}

void MissionForm::FindTabs() {
    for (Node* page : At("Contain/TagContain").Children()) {
        TagPage.emplace_back(page);
        MissionScroll.emplace_back(page->Require<UI::ScrollList>())->onItemRender.Connect(this, &MissionForm::OnScroll);
    }
    for (const Node* tab : At("Contain/TagNode").Children()) {
        // The sibling index is captured by value and later serves both as the page's position and
        // as the mission type, so the order of the tabs in the scene must follow MissionTaskType.
        tab->At<Button>("TagButton").Clicked().Connect(this, [this, index = tab->SiblingIndex()] { SwitchTag(index); });
        TagSelectMark.emplace_back(tab->At("SelectMark"));
        TagRed.emplace_back(tab->At("Red"));
    }
}

void MissionForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // What can be claimed stands first, wherever the last visit left the lists.
    for (const Handle<UI::ScrollList>& list : MissionScroll) list->SetCutContentPosition({});
    SwitchTag(MissionTaskType::kDaily);
    RefreshRed();
    RefreshBonus(false);
    Listen({Notification::EventId_Mission}, &MissionForm::OnNotification);
    StatisticsService::Instance().OnEvent(StatId::kMissionOpen);
}

void MissionForm::SwitchTag(int index) {
    TagIndex = index;
    Title->SetText(Localized(index == MissionTaskType::kDaily ? "MissionTab1" : "MissionTab2"));
    for (int tab = 0; tab < std::ssize(TagPage); ++tab) {
        TagPage[tab]->SetActive(tab == index);
        // The checked access throws if the scene has more pages than tabs.
        TagSelectMark.at(tab)->SetActive(tab == index);
    }
    RefreshList();
}

void MissionForm::RefreshList() {
    // The ids are fetched before the count is set, because OnScroll indexes ShowMissionList for
    // the cells that the count calls for.
    MissionService::Instance().GetMissionId(TagIndex, ShowMissionList);
    MissionScroll[TagIndex]->SetChildCount(static_cast<int>(ShowMissionList.size()));
}

void MissionForm::RefreshRed() {
    const int claimable = MissionService::Instance().CheckCanGet();
    // Bit n of the mask belongs to tab n. With claimable at 2, tab 0 gets 2 >> 0 & 1 = 0 and stays
    // dark, while tab 1 gets 1 and lights up.
    for (size_t tab = 0; tab < TagRed.size(); ++tab) TagRed[tab]->SetActive((claimable >> tab & 1) != 0);
}

void MissionForm::RefreshBonus(bool countUp) {
    // The kinds are counted up from kGoldBonus alongside the texts, so the order of the scene's
    // nodes must match the order of the RewardKind values.
    int kind = RewardKind::kGoldBonus;
    for (BonusTotal& total : BonusText) {
        const int rate = MissionService::Instance().GetBonus(kind++);
        // A count still running from an earlier claim would go on writing over the new total.
        total.countUp.Kill();
        if (countUp) {
            // The step holds a reference into BonusText, so that vector must not grow while a
            // count runs; OnInit is where it is filled.
            const auto step = [&total](double value) { total.Show(static_cast<int>(std::lrint(value))); };
            // Counting starts from the number now on screen, so a second claim during a count
            // carries on without a jump.
            total.countUp = Tweens::Value(WhileOpen(), total.shown, rate, kBonusCountUpSeconds, step);
        } else {
            total.Show(rate);
        }
    }
}

void MissionForm::BonusTotal::Show(int rate) {
    shown = rate;
    // A rate of 150 becomes 1.5 and reads "+1.5%"; trailing zeros are dropped.
    text->SetText(KFString::Format("+{0:0.##}%", rate * 0.01));
}

void MissionForm::OnScroll(int index, Node& cell) {
    // A MissionItem is built the first time a cell turns up and reused after that, which keeps its
    // button from being connected twice. The map never moves its entries, so the pointer that each
    // item gives to its button stays good.
    MissionItemDict.try_emplace(&cell, cell).first->second.SetData(ShowMissionList.at(index));
}

void MissionForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::Mission_Complete) return RefreshList();
    if (event.EventType != Notification::Mission_Get) return;
    RefreshRed();
    RefreshBonus(true);
    RefreshList();
    StatisticsService::Instance().OnEvent(TagIndex == MissionTaskType::kDaily ? StatId::kDailyTabClaim
                                                                              : StatId::kPermanentTabClaim);
}

}  // namespace KF::Main
