/*
 * Draws one seat: name plate, bid and score, crown, turn light and online countdown. SetData must
 * come first, since it stores the player and seat and leaves the node hidden until SetBid or an
 * online bidding turn shows it. ShowLight is the centre of a turn: it starts the pulse and either
 * a plain hint or the countdown, and ShowLight(false) stops both. Positions taken in the
 * constructor are the fixed base from which the plate is later widened.
 */
#include "game/cardgame/screens/PlayerNode.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr std::array kCrownSprites = {"Game/ui_icon_jinguan", "Game/ui_icon_yingguan", "Game/ui_icon_tongguan"};
constexpr float kHintBubblePadding = 60;
/// How much wider than the layout's plate a long name may make it.
constexpr float kMostPlateWidening = 76;

Text* FindSeatName(const Node& seat, std::string_view path) {
    // A seat may lack either name label. A missing one gives null, which the callers check for.
    const Node* label = seat.Find(path);
    return label ? &label->Require<Text>() : nullptr;
}

void AutoPlayAfterTimeOut() {
    GameService& service = GameService::Instance();
    // Leaves alone a game that isn't in the play state or already plays automatically, so the
    // event goes out only on a real change.
    if (service.GetGameState() != GameState::GS_Play || service.AutoDiscard()) return;
    service.SetAutoDiscard(true);
    PushGameEvent(Notification::GameSetAutoDiscard, true);
}

}  // namespace

PlayerNode::PlayerNode(Node& tf)
    : ItemRender(tf),
      HeadNode(tf.At("HeadNode")),
      Icon(tf.At<Image>("HeadNode/ImgHead")),
      HintText(tf.At<Text>("TextBg/HintText")),
      TextBg(tf.At("TextBg")),
      mImgScoreBg(tf.At("ImgScoreBg")),
      mTextScore(tf.At<Text>("ImgScoreBg/TextScore")),
      mHuangGuang(tf.At<Image>("ImgScoreBg/NameNodes/Image")),
      mHuangGuang2(tf.At<Image>("ImgScoreBg1/NameNodes/Image")),
      mTextName(FindSeatName(tf, "ImgScoreBg/NameNodes/TextName")),
      mTextName2(FindSeatName(tf, "ImgScoreBg1/NameNodes/TextName")),
      mImgLight(tf.At("HeadNode/ImgLight")),
      mImgPlateLight(tf.At("ImgPlate/ImgPlateLight")),
      mImgCountdown(tf.At<Image>("HeadNode/ImgCountdown")),
      mPlate(AsLaidOut(tf.At("ImgPlate"))),
      mScoreText(AsLaidOut(mTextScore->GetNode())),
      mHint(AsLaidOut(*TextBg)) {
    // The same order as in FitPlateToName, so that mNames.front() is the record of the label
    // measured there.
    for (const auto& label : {mTextName, mTextName2}) {
        if (label) mNames.push_back(AsLaidOut(label->GetNode()));
    }
}

// Must be taken before the node is moved, as later fits are reckoned from this position and width.
PlayerNode::Placed PlayerNode::AsLaidOut(Node& node) {
    const RectTransform& rect = node.GetRect();
    return {&node, rect.AnchoredPosition(), rect.Size().x};
}

void PlayerNode::SetData(const PlayerData& pData, int seat) {
    mPlayData = pData;
    mSeat = seat;
    ShowName(pData.mName);
    UIUtils::ReplaceImageInAtlas(Icon, pData.mHead);
    HintText->SetText("");
    // Lets the first turn light for this player remeasure the name once.
    mUpdateNameSize = false;
    OnDisable();
}

void PlayerNode::OnDisable() {
    ShowLight(false);
    GetNode().SetActive(false);
    mImgScoreBg->SetActive(false);
}

void PlayerNode::ShowName(const std::string& name) {
    for (const auto& label : {mTextName, mTextName2}) {
        if (label) label->SetText(name);
    }
    FitPlateToName();
}

void PlayerNode::FitPlateToName() {
    // The sign of the plate's x tells which way is outward. A plate at x = 0 has no outward side
    // and isn't widened.
    const float away = mPlate.position.x > 0 ? 1.0f : mPlate.position.x < 0 ? -1.0f : 0.0f;
    const Text* label = mTextName ? mTextName.Get() : mTextName2.Get();
    if (away == 0 || !label) return;
    // Only the part of the name that doesn't fit counts, up to 76. A label 100 wide whose text
    // needs 130 gives 30; a text that needs 200 still gives 76.
    const float widening = std::clamp(label->PreferredWidth() - mNames.front().width, 0.0f, kMostPlateWidening);

    const auto shift = [away](const Placed& placed, float by) {
        // Starts from the recorded position and not the current one, so repeated calls don't add
        // up and a shorter name shrinks the plate again.
        placed.node->GetRect().SetAnchoredPosition(placed.position + Vec2(away * by, 0));
    };
    for (const Placed& widened : mNames) {
        shift(widened, widening / 2);
        widened.node->GetRect().SetWidth(widened.width + widening);
    }
    // With a widening of 30 the plate and score move outward by 15, half the growth, while the
    // hint moves the full 30 to stay clear of the plate.
    shift(mPlate, widening / 2);
    mPlate.node->GetRect().SetWidth(mPlate.width + widening);
    shift(mScoreText, widening / 2);
    shift(mHint, widening);
}

void PlayerNode::SetNameNodesActive(bool active) {
    for (const auto& label : {mTextName, mTextName2}) {
        if (label) label->GetNode().Parent()->SetActive(active);
    }
}

// Switches the name nodes off and on again across two frame ends. ShowLight starts this once per
// SetData.
Routine PlayerNode::RemeasureName() {
    co_await EndOfFrame();
    SetNameNodesActive(false);
    co_await EndOfFrame();
    SetNameNodesActive(true);
}

Routine PlayerNode::MarkNameAsBot() {
    SetNameNodesActive(false);
    co_await EndOfFrame();
    // Built from the stored name, so a second call doesn't add the suffix twice.
    ShowName(mPlayData->mName + "(Bot)");
    SetNameNodesActive(true);
}

void PlayerNode::ReloadGameBotOffline() {
    const std::vector<int>& offline = GameService::Instance().CurGame().BotOfflineList();
    if (mSeat != ChairID::Down && mPlayData && std::ranges::count(offline, mSeat) > 0) {
        Engine::StartRoutine(this, MarkNameAsBot());
    }
}

void PlayerNode::ReloadRank(int rank) {
    // Ranks 1 to 3 have a crown, and rank - 1 is the index of its sprite. Any other rank hides
    // both crown images.
    const bool crowned = rank >= 1 && rank <= std::ssize(kCrownSprites);
    const bool atSide = mSeat == ChairID::Right || mSeat == ChairID::Left;
    // The left and right seats use the second crown image and the others the first, so at most one
    // is shown.
    mHuangGuang->GetNode().SetActive(crowned && !atSide);
    mHuangGuang2->GetNode().SetActive(crowned && atSide);
    if (!crowned) return;
    for (const auto& crown : {mHuangGuang, mHuangGuang2}) UIUtils::ReplaceImageInAtlas(crown, kCrownSprites[rank - 1]);
}

void PlayerNode::SetBid(int bid) {
    mBid = bid;
    mImgScoreBg->SetActive(true);
    GetNode().SetActive(true);
    // A new bid starts from no tricks: a bid of 4 reads "0/4".
    RefreshScore(0);
    ShowLight(false);
}

void PlayerNode::RefreshScore(int score) {
    mScore = score;
    Super8RefreshScoreByColor();
}

void PlayerNode::Super8RefreshScoreByColor() {
    mTextScore->SetText(fmt::format("<color='#44FB10'>{0}</color>/{1}", mScore, mBid));
}

void PlayerNode::Super8RefreshScore() {
    mTextScore->SetText(fmt::format("{0}/{1}", mScore, mBid));
}

void PlayerNode::ShowLight(bool visible, float time) {
    // Another player's seat gets the hint bubble and countdown only when a time is given; the
    // human's seat gets them on any turn.
    const bool lit = visible && (mSeat == ChairID::Down || time > 0);
    mImgLight->SetActive(visible);
    mImgPlateLight->SetActive(visible);
    HintText->GetNode().SetActive(visible);
    TextBg->SetActive(lit);
    // Hidden on each call, and shown again only by StartCountdown, so offline turns have no ring.
    ShowCountdownRing(false);
    Tweens::Scale(*HeadNode, 0.7f, 0.3f);
    if (visible && !std::exchange(mUpdateNameSize, true)) Engine::StartRoutine(this, RemeasureName());

    if (!lit) {
        // Paused and not killed, so that PulseLight can resume the same sequence on the next turn.
        mSequence.Pause();
        return StopCountdown();
    }
    PulseLight();
    if (GameService::Instance().Mode() == GameMode::GM_Online) {
        StartCountdown(time);
    } else {
        ShowHint(Localized("YourTurnKey"));
    }
}

void PlayerNode::PulseLight() {
    if (mSequence.IsActive()) return mSequence.Play();
    mSequence = Tweens::NewSequence(GetNode());
    // The light grows to 2 and then swings between 2 and 1.8, one second each way.
    mSequence.Append(Tweens::Scale(*mImgLight, 2, 1)).Append(Tweens::Scale(*mImgLight, 1.8f, 1));
    mSequence.SetLoops(Tween::kForever);
}

void PlayerNode::ShowHint(const std::string& hint) {
    HintText->SetText(hint);
    ReloadViewLocal();
}

void PlayerNode::ReloadViewLocal() {
    TextBg->GetRect().SetWidth(HintText->PreferredWidth() + kHintBubblePadding);
}

void PlayerNode::StartCountdown(float time) {
    const GameService& service = GameService::Instance();
    // During bidding the seat may still be hidden, as SetBid has not run for it yet.
    if (service.GetGameState() == GameState::GS_Bid) GetNode().SetActive(true);
    if (!GetNode().IsActiveInHierarchy()) return;

    ShowCountdownRing(true);
    // mCountdownTime is the rest at which the light goes out early, and 0 means no early end. With
    // 15 s for a turn and a time of 5, it is 15 - 5 = 10, so the light goes out after 5 s. A
    // repeated call with a time keeps the running clock; one with 0 removes the early end and lets
    // the clock run on from where it stands.
    if (mCountdownTime == 0) {
        mCountdown = mMaxCountdown = static_cast<float>(service.GetCurPutCardTimeByOnline());
        mCountdownTime = time > 0 ? mMaxCountdown - time : 0;
    } else if (time == 0) {
        mCountdownTime = 0;
    }
    // The old routine is stopped first, or two would count the same mCountdown down at double
    // speed.
    mCountdownRoutine.Stop();
    mCountdownRoutine = mImgCountdown->StartRoutine(Countdown());
}

void PlayerNode::ShowCountdownRing(bool visible) {
    HeadNode->At("ImgTrack").SetActive(visible);
    mImgCountdown->GetNode().SetActive(visible);
}

void PlayerNode::StopCountdown() {
    mCountdownRoutine.Stop();
    mCountdownTime = 0;
}

Routine PlayerNode::Countdown() {
    if (mSeat != ChairID::Down) ShowHint(Localized("ThinkingKey"));
    int shownSeconds = 0;
    while (mCountdown > 0) {
        mImgCountdown->SetFillAmount(mCountdown / mMaxCountdown);
        // Rounded up, so 4.2 s left reads as 5. The human's hint is rewritten only when this
        // number changes.
        const int seconds = static_cast<int>(std::ceil(mCountdown));
        if (mSeat == ChairID::Down && std::exchange(shownSeconds, seconds) != seconds) {
            ShowHint(Localized("YourTurnTimeOutKey") + std::to_string(seconds));
        }

        co_await NextFrame();
        mCountdown -= Time::Delta();
        // An early end returns before the timeout below, so it doesn't switch auto-play on.
        if (mCountdownTime > 0 && mCountdownTime >= mCountdown) {
            ShowLight(false);
            co_return;
        }
    }
    mImgCountdown->SetFillAmount(0);
    AutoPlayAfterTimeOut();
}

}  // namespace KF::Main
