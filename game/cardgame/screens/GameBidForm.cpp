/*
 * Lets the human settle on a bid with two step buttons or a slider, and sends it as a GameBid
 * event. OnOpen starts mBid at the suggestion, and each change goes through RefreshBid, which
 * redraws the texts, the slider and the buttons from mBid. The confirm button and the online
 * countdown both end in OnBtnConfirm. IsYes records whether the human has touched the suggestion,
 * which the statistics and the game are told at the end.
 */
#include "game/cardgame/screens/GameBidForm.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/HandMetrics.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(GameBidForm);

namespace {

constexpr int kOnlineBidSeconds = 10;

void EnableBidStepper(Button& button, Image& face, bool enabled) {
    button.SetInteractable(enabled);
    UIUtils::ReplaceImageInAtlas(face, enabled ? "Game/ui_btn_xiazhu_2" : "Game/ui_btn_xiazhu_1");
}

}  // namespace

void GameBidForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mTextBid = At<Text>("Fit/Content/ImgBidBg/TextBid");
    mTextCountdown = At<Text>("Fit/Content/TextCountdown");
    mRecommendTF = At<Text>("Fit/Content/mRecommendTF");
    mBidVal = At<Text>("Fit/Content/mBidVal");
    mReduceIcon = At<Image>("Fit/Content/BtnReduce/ReduceIcon");
    mAddIcon = At<Image>("Fit/Content/BtnAdd/AddIcon");

    mSlider = At<Slider>("Fit/Content/Slider");
    mSlider->ValueChanged().Connect(this, &GameBidForm::OnSlideChange);
    mBtnReduce = Hook("Fit/Content/BtnReduce", &GameBidForm::OnBtnReduce);
    mBtnAdd = Hook("Fit/Content/BtnAdd", &GameBidForm::OnBtnAdd);
    mBtnConfirm.emplace(
        At("Fit/Content/BtnConfirm"), [this] { OnBtnConfirm(); }, Localized("OkayKey"));
    FitMask();
}

void GameBidForm::FitMask() {
    constexpr Vec2 kWidening(160, 0);
    RectTransform& field = At("MaskField").GetRect();
    // Moves the left edge out by 160 and the right edge out by 160, so the field grows by 320 in
    // all.
    field.SetOffsets(field.OffsetMin() - kWidening, field.OffsetMax() + kWidening);
    FitMaskTop();
}

void GameBidForm::FitMaskTop() {
    // Thirteen cards side by side have twelve gaps between them.
    constexpr float kGaps = kHandSize - 1;
    // The step is rounded to a whole number before it is multiplied again. If 1000 units are left
    // for the gaps, 83.33 becomes 83, and the top is 996 plus one card wide.
    const float step = std::nearbyint((HandMetrics::CanvasWidth() - 80 - HandMetrics::kCardWidth) / kGaps);
    At("MaskField/ImgMaskUp").GetRect().SetWidth(step * kGaps + HandMetrics::kCardWidth);
}

void GameBidForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    UiManager::Instance().CloseForm(UIFormId::GameRoundResultForm);

    const GameService& service = GameService::Instance();
    const bool online = service.Mode() == GameMode::GM_Online;
    StatisticsService& statistics = StatisticsService::Instance();
    if (online) statistics.OnEvent(StatId::OnlineBidOpen(service.Round()));
    if (service.Mode() == GameMode::GM_Local) statistics.OnEvent(StatId::LocalBidOpen(service.Round()));
    statistics.OnEvent(StatId::kBidOpen);

    // Set afresh on each opening, as an earlier round may have left it false.
    IsYes = true;
    SoundExtension::PlaySound(SoundId::kBidOpen);
    StartRoutine(AfterOpening());
    mBid = service.GetCurProphecyBid();
    mRecommendTF->SetText(Localized("SuggestedKey", mBid));
    RefreshBid();

    mTextCountdown->GetNode().SetActive(online);
    if (online) StartRoutine(Countdown());
}

void GameBidForm::OnClose(bool isShutdown, const std::any& userData) {
    mIsInit = false;
    KFForm::OnClose(isShutdown, userData);
}

// Ends the short spell after opening in which the slider cannot change the bid.
Routine GameBidForm::AfterOpening() {
    co_await Seconds(0.1f);
    if (GameService::Instance().Mode() == GameMode::GM_Online) {
        UiManager::Instance().CloseForm(UIFormId::GameRoundResultForm);
    }
    mIsInit = false;
}

Routine GameBidForm::Countdown() {
    // Shows 10 down to 1, a second each, and then confirms whatever bid is set at that moment.
    for (int seconds = kOnlineBidSeconds; seconds > 0; --seconds) {
        mTextCountdown->SetText(Localized("CountdownKey", seconds));
        co_await Seconds(1);
    }
    OnBtnConfirm();
}

void GameBidForm::RefreshBid() {
    mTextBid->SetText(std::to_string(mBid));
    mBidVal->SetText(std::to_string(std::max(mBid, 9)));
    // A notifying call would come back through OnSlideChange into this method.
    mSlider->SetValueWithoutNotify(static_cast<float>(mBid));
    // These limits keep the bid in range: StepBid has no check of its own and relies on the button
    // being dead at kMinBid or kMaxBid.
    EnableBidStepper(*mBtnReduce, *mReduceIcon, mBid > kMinBid);
    EnableBidStepper(*mBtnAdd, *mAddIcon, mBid < kMaxBid);
}

void GameBidForm::OnBtnReduce() {
    StepBid(-1, StatId::kBidLower);
}

void GameBidForm::OnBtnAdd() {
    StepBid(1, StatId::kBidRaise);
}

void GameBidForm::StepBid(int step, int statId) {
    SoundExtension::PlaySound(SoundId::kClick);
    StatisticsService::Instance().OnEvent(statId);
    mBid += step;
    // Any step counts as a change, even one that is undone: from a suggested 3 up to 4 and back to
    // 3 leaves this false.
    IsYes = false;
    RefreshBid();
}

void GameBidForm::OnSlideChange(float v) {
    const int bid = static_cast<int>(std::floor(v));
    // The slider moves in fractions and the bid in whole numbers: 4.7 counts as 4. If the bid is 4
    // already, IsYes is left alone and RefreshBid sets the slider back to 4.
    if (!mIsInit && bid != mBid) {
        mBid = bid;
        IsYes = false;
    }
    RefreshBid();
}

void GameBidForm::OnBtnConfirm() {
    PushGameEvent(Notification::GameBid, SeatValue(ChairID::Down, mBid));

    GameBase& game = GameService::Instance().CurGame();
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.SetParam("bid", std::to_string(mBid));
    if (game.Mode() == GameMode::GM_Local) statistics.OnEvent(StatId::kLocalBidConfirm);
    statistics.OnEvent(IsYes ? StatId::kBidSuggestionKept : StatId::kBidSuggestionChanged);
    // Also true when the countdown ran out on an untouched suggestion.
    game.AutoBid = IsYes;
    Close();
}

}  // namespace KF::Main
