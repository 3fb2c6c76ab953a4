#pragma once

#include <array>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/forms/dice/Zedi7Option.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

class GoldCounter;
class Zedi7ItemNode;
class Zedi7RecordItem;
class Zedi7ResultNode;

/// The dice game: a wager of gold on the sum of two dice. The first roll is guided, and wins. It takes no open data.
class Zedi7Form : public KFForm {
public:
    void RefreshGold(bool init) { RefreshGoldAnim(init); }
    void InitResultNode();

    // For the result node, when its roll is over.
    void DoAnimEnd() { mIsDoAnim = false; }
    void ReloadResultView();

    void ListFields(Engine::Fields& fields) override;

    /// Where won coins fly to.
    Engine::Handle<Engine::Node> CoinIcon;
    Engine::Handle<Engine::Node> UIParticle;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    enum class GuideStep { None, ChooseOption, Roll };

    static constexpr std::array mBidCounts{10000, 20000, 40000, 60000, 80000, 100000};

    std::array<Zedi7ItemNode*, 3> ItemNodes() const;
    void SettleWhenInterrupted();
    void OnNotification(const KFEventArgs& event);
    void RefreshGoldAnim(bool init);
    void RefreshTableBg(bool keep);
    void OnRuleBtnClick();
    void OnCloseBtnClick() { Close(); }

    // The bet
    int BidCount() const { return mBidCounts[mBidIndex]; }
    void SetBidIndex(int index);
    void OnDButtonClick() { SetBidIndex(mBidIndex - 1); }
    void OnAButtonClick() { SetBidIndex(mBidIndex + 1); }
    void ReloadCoinsView();
    void OnZedi7ItemEvent(int index);
    void OnRollBtnClick();
    void Roll();
    void ReportRoll(bool isWin, int64_t goldBefore) const;

    // The guide
    bool InGuide() const { return mGuideStep != GuideStep::None; }
    void DoGuideEvent() { DoGuideStep1(); }
    void DoGuideStep1();
    void DoGuideStep2();
    void EndGuide() { ShowGuideStep(GuideStep::None); }
    void ShowGuideStep(GuideStep step);
    void PointGuideAt(const Engine::Node& area, std::string_view hintKey);
    void OnGuideBtnClick();
    void OnGuideMaskUpBtnClick();

    Engine::Handle<Engine::Image> Bg;
    Engine::Handle<Engine::Button> RuleBtn;
    Engine::Handle<Engine::Button> GuideBtn;
    Engine::Handle<Engine::Button> CloseBtn;
    Engine::Handle<Engine::Button> RollBtn;
    /// The stake, down and up.
    Engine::Handle<Engine::Button> DButton;
    Engine::Handle<Engine::Button> AButton;
    Engine::Handle<Engine::Text> BindLabel;
    Engine::Handle<GoldCounter> GoldNode;
    Engine::Handle<Zedi7ItemNode> Zedi7ItemNode1;
    Engine::Handle<Zedi7ItemNode> Zedi7ItemNode2;
    Engine::Handle<Zedi7ItemNode> Zedi7ItemNode3;
    /// Newest first.
    std::vector<Engine::Handle<Zedi7RecordItem>> Zedi7RecordItems;
    Engine::Handle<Main::Zedi7ResultNode> Zedi7ResultNode;

    Engine::Handle<Engine::Node> GuideBg;
    /// The areas that the two steps point at.
    Engine::Handle<Engine::Node> GuideNode1;
    Engine::Handle<Engine::Node> GuideNode2;
    Engine::Handle<Engine::Node> GuideFingerNode;
    Engine::Handle<Engine::Text> GuideText;
    Engine::Handle<Engine::Node> GuideMaskUpNode;
    Engine::Handle<Engine::Button> GuideMaskUpBtn;
    /// What the steps lift above the darkening: the options, and then the roll button and the stake.
    Engine::Handle<Engine::Canvas> GuideItemNodes;
    Engine::Handle<Engine::Canvas> GuideRollBtn;
    Engine::Handle<Engine::Canvas> GuideGraphic;

    int mSelectIndex = Zedi7Option::kNone;
    int mBidIndex = 0;
    GuideStep mGuideStep = GuideStep::None;
    /// A roll is playing.
    bool mIsDoAnim = false;
};

}  // namespace KF::Main
