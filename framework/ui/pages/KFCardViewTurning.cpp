/*
 * Lays out a carousel of cards by their distance from current, a position counted in cards that
 * may lie between two of them. Clicks, the timer and the end of a drag change it through TurnTo,
 * which eases it, while a drag shifts it directly. Refresh puts it in range, places the cards,
 * picks the top one and then sets the alphas, which depend on that choice. mDisableDrag stops
 * Refresh as well as dragging, so a turn under way then changes current without moving a card.
 */
#include "engine/animation/Tweens.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/KFDebug.h"
#include "framework/ui/pages/KFCardView.h"

namespace KF::UI {

using namespace Engine;

namespace {

constexpr float kCarouselTurnSeconds = 0.2f;
constexpr double kCarouselRestSeconds = 5;
/// A card nearer to the centre than this is the top card.
constexpr float kTopCardDistance = 0.5f;
/// Of the top card, its two neighbours, and the rest.
constexpr std::array kCarouselAlphas{1.0f, 0.7f, 0.5f};

}  // namespace

void KFCardView::Refresh(bool /*isAuto*/, bool isInvoke) {
    if (mDisableDrag || cards.empty()) return;
    KeepCurrentInRange();
    int topIndex = -1;
    for (int i = 0; i < CardCount(); ++i) {
        if (!cards[i].root) continue;
        Place(*cards[i].root, DistanceOf(i));
        // At current 1.5, cards 1 and 2 are both 0.5 away, so neither counts: top keeps the card
        // it had and no listener is told.
        if (std::abs(DistanceOf(i)) < kTopCardDistance) topIndex = i;
    }
    if (topIndex >= 0) top = cards[topIndex].root;
    SetAlpha();
    // Last, since a listener may change the cards.
    if (topIndex >= 0 && isInvoke) onTopChanged.Emit(*top, topIndex);
}

// In a loop of five cards, current may run from -1 to just under 5. At -1 DistanceOf already puts
// the last card at the centre, so it can stay; 5 becomes 0, which gives the same picture.
void KFCardView::KeepCurrentInRange() {
    const auto count = static_cast<float>(CardCount());
    if (!IfLoop) {
        current = std::clamp(current, 0.0f, count - 1);
    } else if (current >= count) {
        current = 0;
    } else if (current < -1) {
        current = count - 1;
    }
}

float KFCardView::DistanceOf(int index) const {
    const float distance = static_cast<float>(index) - current;
    // Six cards have a reach of 2: with current 0, card 5 is at distance 5, beyond it, and goes
    // round to 5 - 6 = -1, next to the centre.
    const int reach = CardCount() / 2 - 1;
    if (!IfLoop || std::abs(distance) <= static_cast<float>(reach)) return distance;
    const float around = distance + static_cast<float>(distance < 0 ? CardCount() : -CardCount());
    // A ring of three or fewer would send even the card at the centre round, and have none on top.
    return std::abs(distance) < kTopCardDistance ? distance : around;
}

void KFCardView::Place(Node& card, float distance) const {
    const float away = std::abs(distance);
    if (m_IsScale) {
        const float scale = m_UseCurve ? ScaleCurve.Evaluate(away) : std::clamp(1 - away * m_ReduceScale, 0.0f, 1.0f);
        card.GetTransform().SetLocalScale(Vec3(scale));
    }
    card.GetRect().SetAnchoredPosition(offset *
                                       (m_UseCurve ? glm::sign(distance) * PosCurve.Evaluate(away) : distance));

    const bool isTop = away < kTopCardDistance;
    // The top card takes the last place among the siblings, the others go before it by distance:
    // with eight children, 0.3 away gives 7, 0.6 gives 6 and 1.4 gives 5.
    card.SetSiblingIndex(GetNode().ChildCount() - 1 - (isTop ? 0 : static_cast<int>(std::ceil(away))));
    for (Button* button : card.GetComponentsInChildren<Button>()) {
        if (button->IsInteractable()) button->SetEnabled(isTop);
    }
}

void KFCardView::SetAlpha() {
    if (!m_ChangeAlpha) return;
    // top may be empty or no longer among the cards; the first card then counts as the top one.
    const int topIndex = std::max(IndexHolding(top.Get()), 0);
    for (int i = 0; i < CardCount(); ++i) {
        const float alpha = kCarouselAlphas[std::min(std::abs(i - topIndex), 2)];
        if (cards[i].root) cards[i].root->GetOrAddComponent<CanvasGroup>().SetAlpha(alpha);
    }
}

void KFCardView::ResetAutoChangeTime() {
    lastAutoChangeTime = Time::SinceStartup();
}

// Ends a turn under way first, so that two never pull at current. With reportEachStep listeners
// hear of the top card at each step, even an unchanged one; without it the steps are silent and
// AutoRefresh follows at the end.
void KFCardView::TurnTo(float index, bool reportEachStep) {
    mTurn.Kill();
    mTurn = Tweens::Value(this, current, index, kCarouselTurnSeconds, [this, reportEachStep](double value) {
        current = static_cast<float>(value);
        Refresh(false, reportEachStep);
    });
    if (!reportEachStep) mTurn.OnComplete([this] { AutoRefresh(); });
    ResetAutoChangeTime();
}

void KFCardView::OnBeginDrag(const PointerEvent& event) {
    KFDebug::Log(fmt::format("mStartVector2({:.2f}, {:.2f})", event.position.x, event.position.y), "FFCC00");
}

void KFCardView::OnDrag(const PointerEvent& event) {
    if (mDisableDrag) return;
    draging = true;
    mTurn.Kill();
    ResetAutoChangeTime();
    current -= mMoveSpeed * event.delta.x;
    HandRefresh();
}

void KFCardView::OnEndDrag(const PointerEvent& /*event*/) {
    // Also when frozen in mid-drag, or no tap would be taken again.
    draging = false;
    if (mDisableDrag) return;
    // Comes to rest on a whole card: with five cards in a loop, 4.7 turns to 5, which is brought
    // into range as 0.
    if (const float nearest = std::nearbyint(current); nearest != current) TurnTo(nearest, true);
    ResetAutoChangeTime();
}

void KFCardView::OnPointerClick(const PointerEvent& event) {
    const Node* pressed = event.pressHit.node.Get();
    if (draging || pressed == top.Get()) return;
    if (const int index = IndexHolding(pressed); index >= 0) TurnTo(static_cast<float>(index), false);
}

void KFCardView::OnFrame() {
    if (draging || !m_AutoChangeTop || !top) return;
    const double resting = Time::SinceStartup() - lastAutoChangeTime;
    FrameDemand::After(kCarouselRestSeconds - resting, true);
    if (resting <= kCarouselRestSeconds) return;
    // Cards that are named by number count from 1; any other counts by its place.
    const int number = std::clamp(ParseNumber<int>(top->Name()).value_or(IndexHolding(top.Get()) + 1), 0, CardCount());
    // Goes back and forth between the ends: of five cards, number 5 reached rightwards clears the
    // flag and turns to index 3; number 1 reached leftwards sets it and turns to index 1.
    autoChangeDirRight = autoChangeDirRight ? number < CardCount() : number <= 1;
    TurnTo(static_cast<float>(number - 1 + (autoChangeDirRight ? 1 : -1)), true);
}

}  // namespace KF::UI
