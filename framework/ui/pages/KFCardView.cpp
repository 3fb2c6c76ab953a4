/*
 * Keeps the carousel's cards: adds and retires them, finds them by name or node, and takes the top
 * one out and back. A card's index is its place in `cards`; `cache` holds the roots of retired
 * ones for Spawn. Removing the top card, BringUp and MoveBack end in AutoRefresh, which lays the
 * cards out and reports the top. Move and MoveBack belong together, since the first disables
 * dragging and the second enables it on arrival.
 */
#include "framework/ui/pages/KFCardView.h"

#include "engine/animation/Tweens.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

namespace KF::UI {

using namespace Engine;

namespace {

constexpr int kSampleCards = 3;

// A clone of the inactive template has to be switched on, and a cached root may still have the
// pose of its last use, so both are reset here.
Node& ShowAtRest(Node& node) {
    node.GetTransform().SetLocalPosition({});
    node.GetTransform().SetLocalScale(Vec3(1));
    node.GetTransform().SetLocalRotation({});
    node.SetActive(true);
    return node;
}

}  // namespace

ENGINE_COMPONENT(KFCardView);

void KFCardView::ListFields(Fields& fields) {
    fields("template", mTemplate);
    fields("pageTemplate", pageTemplate);
    fields("offset", offset);
    fields("mMoveSpeed", mMoveSpeed);
    fields("IfLoop", IfLoop);
    fields("m_IsScale", m_IsScale);
    fields("m_ReduceScale", m_ReduceScale);
    fields("m_ChangeAlpha", m_ChangeAlpha);
    fields("m_ChangeColor", m_ChangeColor);
    fields("m_AutoChangeTop", m_AutoChangeTop);
    fields("m_UseCurve", m_UseCurve);
    fields("ScaleCurve", ScaleCurve);
    fields("PosCurve", PosCurve);
    fields("mDisableDrag", mDisableDrag);
    fields("current", current);
    fields("autoChangeDirRight", autoChangeDirRight);
}

void KFCardView::OnCreate() {
    mTemplate->SetActive(false);
}

void KFCardView::OnStart() {
    ResetAutoChangeTime();
    for (int i = 0; i < kSampleCards; ++i) Spawn(fmt::format("Test-{}", i));
}

Node& KFCardView::Spawn(std::string name) {
    // Cached roots live outside this node and may have been destroyed there, so dead handles go
    // before back() is used.
    std::erase_if(cache, [](const Handle<Node>& node) { return !node; });
    Node& root = cache.empty() ? mTemplate->Clone(&GetNode()) : *cache.back();
    if (!cache.empty()) cache.pop_back();
    root.SetName(std::move(name));
    root.SetParent(&GetNode());
    cards.push_back(
        {ShowAtRest(root), pageTemplate ? &ShowAtRest(pageTemplate->Clone(pageTemplate->Parent())) : nullptr});
    return root;
}

void KFCardView::Retire(const Card& card) {
    if (card.page) card.page->Destroy();
    if (!card.root) return;
    // Beside this node, not under it, a retired root is out of reach of ShowOthers, which would
    // show it again.
    card.root->SetParent(GetNode().Parent());
    card.root->SetActive(false);
    cache.push_back(card.root);
}

void KFCardView::Remove(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    // A copy, as erasing moves the next card into this place.
    const Card card = cards[index];
    cards.erase(cards.begin() + index);
    Retire(card);
    ResetAutoChangeTime();
    if (card.root != top) return;
    top = nullptr;
    AutoRefresh();
}

void KFCardView::Clear() {
    for (const Card& card : std::exchange(cards, {})) {
        if (card.root) card.root->Destroy();
        if (card.page) card.page->Destroy();
    }
    mDisableDrag = false;
    draging = false;
}

void KFCardView::ClearToCache() {
    for (const Card& card : std::exchange(cards, {})) Retire(card);
    top = nullptr;
}

void KFCardView::BringUp(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    // Ends a turn under way, so that it can't carry `current` away from the index set next.
    mTurn.Kill();
    current = static_cast<float>(index);
    AutoRefresh();
}

Node* KFCardView::SetCardName(int index, std::string name) {
    Node* root = index >= 0 && index < CardCount() ? cards[index].root.Get() : nullptr;
    if (root) root->SetName(std::move(name));
    return root;
}

Node* KFCardView::GetCardByName(std::string_view name) const {
    const int index = IndexOf(name);
    return index >= 0 ? cards[index].root.Get() : nullptr;
}

Node* KFCardView::GetTop() const {
    return top.Get();
}

// Of several cards with one name the first is found, so the others can't be reached by name.
int KFCardView::IndexOf(std::string_view name) const {
    for (int i = 0; i < CardCount(); ++i) {
        if (cards[i].root && cards[i].root->Name() == name) return i;
    }
    return -1;
}

int KFCardView::IndexHolding(const Node* node) const {
    for (int i = 0; node && i < CardCount(); ++i) {
        if (cards[i].root && node->IsUnder(*cards[i].root)) return i;
    }
    return -1;
}

void KFCardView::Move(Vec2 to, float scale, float duration) {
    if (!top) return;
    ShowOthers(false);
    mDisableDrag = true;
    MoveTop(to, scale, duration, {});
}

void KFCardView::MoveBack(float duration) {
    if (!top) return;
    // The others come back only on arrival, when the top card is at scale 1 again.
    MoveTop({}, 1, duration, [this] {
        ShowOthers(true);
        mDisableDrag = false;
        AutoRefresh();
    });
}

void KFCardView::MoveTop(Vec2 to, float scale, float duration, std::function<void()> then) {
    // Drops the tweens of an earlier way, which would pull on the same card. Of the two new ones
    // only the scale reports completion, so `then` is attached once.
    mTopMove.Reset();
    Tweens::Move(*top, {to, 0}, duration).SetEase(Ease::Linear).SetOwner(mTopMove);
    Tweens::Scale(*top, scale, duration).SetEase(Ease::Linear).SetOwner(mTopMove).OnComplete(std::move(then));
}

void KFCardView::ShowOthers(bool shown) {
    for (Node* child : GetNode().Children()) {
        // The template has to stay hidden, as OnCreate left it.
        if (child != top.Get() && child != mTemplate.Get()) child->SetActive(shown);
    }
    if (pageTemplate && pageTemplate->Parent()) pageTemplate->Parent()->SetActive(shown);
}

}  // namespace KF::UI
