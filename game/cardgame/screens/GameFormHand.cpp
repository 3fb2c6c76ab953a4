/*
 * Deals the human's hand onto the screen, marks the legal cards, takes played cards out and closes
 * the gaps. DealCardsEnd fills mHandCardsDic and starts the unfolding, during which the layout
 * group places the cards; once that group is switched off, SpreadHand works out each position
 * instead. Discard asks GameService first and changes the hand only if the card is accepted. The
 * routine, delays and moves of a deal belong to mUntilReset.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayout.h"
#include "framework/core/KFDebug.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/GameForm.h"
#include "game/cardgame/screens/HandMetrics.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/RemoteKey.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kUnfoldStepSeconds = 0.05f;
constexpr int kTurnVibrationMillis = 100;

/// The gap between the cards of a full hand; it is negative, as they overlap.
float FullHandSpacing() {
    using HandMetrics::kCardWidth;
    // This spacing makes the first and last card touch the canvas edges. It is rounded to whole
    // pixels, and the min below keeps an overlap of at least 13 on a wide canvas.
    const float spanningCanvas = (HandMetrics::CanvasWidth() - kCardWidth) / (kHandSize - 1) - kCardWidth;
    return std::min(std::nearbyint(spanningCanvas), -HandMetrics::kLeastOverlap);
}

/// From one card's middle to the next: a full hand as it is dealt, and one that has been played from.
float HandStep(size_t count) {
    using HandMetrics::kCardWidth;
    if (count == kHandSize) return kCardWidth + FullHandSpacing();
    const auto cards = static_cast<float>(count);
    // On a canvas of 1280, 5 cards need 640, so they step by 128 - 13 = 115. With 12 cards left of
    // a larger hand, 1536 is needed; the excess of 256 is shared by 11 gaps, about 23.3 each,
    // which gives a step of about 104.7.
    const float excess = cards * kCardWidth - HandMetrics::CanvasWidth();
    return kCardWidth - (excess < 0 ? HandMetrics::kLeastOverlap : excess / (cards - 1));
}

/// A hand is laid out as wide as the canvas allows, and drawn smaller where the widest of its sizes would reach the
/// screen's edges.
float HandScale() {
    float widest = 0;
    // The full hand need not be the widest, so each count is measured. One scale then serves them
    // all, and cards keep their size as the hand shrinks. If the widest is 1280 on a canvas of
    // 1280, the scale is 1248 / 1280 = 0.975.
    for (size_t count = 1; count <= kHandSize; ++count) {
        widest = std::max(widest, HandMetrics::kCardWidth + static_cast<float>(count - 1) * HandStep(count));
    }
    return std::min((HandMetrics::CanvasWidth() - 2 * HandMetrics::kEdgeMargin) / widest, 1.0f);
}

}  // namespace

void GameForm::DealCardsEnd() {
    mDealCardsEnd = true;
    SetHandCardsData();
    mHorizontalLayoutGroup->SetSpacing(FullHandSpacing());
    Engine::StartRoutine(mUntilReset, UnfoldHandCards());
    StatisticsService::Instance().OnEvent(StatId::kHandDealt);
    if (GameEntry::Platform->GetConfigBool(RemoteKey::kShowAutoButton)) ShowAutoBtn(true);
}

void GameForm::SetHandCardsData() {
    const std::vector<int> cards = GameService::Instance().CurGame().GetMyHandCardsArr();
    if (cards.empty()) return KFDebug::Error("Player cards is none !");

    mHandCardsDic.clear();
    // Views are filled in the order of the cards, which lets UnfoldHandCards show them by index.
    // Cards beyond the number of views are left out.
    for (size_t i = 0; i < std::min(cards.size(), mHandCards.size()); ++i) {
        mHandCards[i]->SetData(cards[i]);
        mHandCardsDic[cards[i]] = *mHandCards[i];
    }
    if (cards.size() < kHandSize) {
        GameEntry::Platform->LogNormal(fmt::format("handCard Count {0}, card Count{1}", cards.size(), kHandSize));
    }
}

Routine GameForm::UnfoldHandCards() {
    co_await Seconds(kUnfoldStepSeconds);
    for (size_t shown = 0, count = mHandCardsDic.size(); shown < count;) {
        SoundExtension::PlaySound(SoundId::kCardUnfold);
        mHandCards[shown]->GetNode().SetActive(true);
        // Bidding starts here with the last card of a full hand; a shorter hand is unfolded
        // without starting it.
        if (++shown == kHandSize) GameService::Instance().BidStart();
        co_await Seconds(kUnfoldStepSeconds);
    }
    // From here on the cards are moved one by one.
    mHorizontalLayoutGroup->SetEnabled(false);
}

void GameForm::ShowDiscard(const CardList& ava) {
    for (const auto& [card, view] : mHandCardsDic) {
        const bool legal = std::ranges::count(ava, card) > 0;
        view->SetDiscardState(legal ? CardStateType::CanPlayCards : CardStateType::NoCanPlayCards);
    }
    GameEntry::Platform->Vibrate(kTurnVibrationMillis);
}

void GameForm::Discard(int card) {
    if (const auto held = mHandCardsDic.find(card); held != mHandCardsDic.end()) {
        CardNode& view = *held->second;
        // On a refusal the card goes back, and the hand and the light stay as they are.
        if (!GameService::Instance().SelfDiscard(card)) return view.PutBack();
        GameService::Instance().SetSelfDiscardPos(view.EndDragPos());
        RemoveFromHand(view);
        StatisticsService::Instance().OnEvent(StatId::CardPlayed(static_cast<int>(mHandCardsDic.size())));
    }
    Seat(ChairID::Down).ShowLight(false);
}

void GameForm::RemoveFromHand(CardNode& view) {
    // Must come before the erase, while the played card is still in the map and has its mark
    // cleared with the others.
    RecoveryDiscard();
    mHandCardsDic.erase(view.Value());
    // Alpha hides the card at once, while its node stays active for another 0.1 s. The view itself
    // lives in mHandCards, so the reference outlasts the erase, and white makes the image visible
    // again when the node is reused.
    view.ImgCard().SetAlpha(0);
    Tweens::Delay(mUntilReset, 0.1f, [this, &view] {
        view.GetNode().SetActive(false);
        view.ImgCard().SetColor(Color::White());
        DiscardPlayAim();
    });
}

void GameForm::RecoveryDiscard() {
    for (const auto& [card, view] : mHandCardsDic) view->SetDiscardState(CardStateType::None);
}

void GameForm::DiscardPlayAim() {
    SpreadHand([this](Node& card, float x) { Tweens::MoveLocalX(card, x, 0.1f).SetOwner(mUntilReset); });
}

void GameForm::FitHand() {
    mHorizontalLayoutGroup->GetTransform().SetLocalScale(Vec3(HandScale()));
}

void GameForm::OnScreenResized() {
    FitHand();
    // While the layout group is on it places the cards itself, so a new spacing is enough.
    if (mHorizontalLayoutGroup->IsEnabled()) return mHorizontalLayoutGroup->SetSpacing(FullHandSpacing());
    SpreadHand([](Node& card, float x) {
        // A move still running would carry the card on to an x worked out for the old width.
        Tweens::Complete(card);
        Transform& place = card.GetTransform();
        place.SetLocalPosition({x, place.LocalPosition().y, place.LocalPosition().z});
    });
}

void GameForm::SpreadHand(const std::function<void(Engine::Node&, float)>& place) {
    const float step = HandStep(mHandCardsDic.size());
    // Centres the row on 0: five cards with a step of 115 run from -230 to 230.
    float x = -step * static_cast<float>(mHandCardsDic.size() - 1) / 2;
    for (const auto& [card, view] : mHandCardsDic) {
        place(view->GetNode(), x);
        x += step;
    }
}

}  // namespace KF::Main
