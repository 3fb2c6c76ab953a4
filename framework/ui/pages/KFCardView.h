#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace KF::UI {

/// A carousel of cards cloned from a template: the top card in front, its neighbours beside and behind it. A drag
/// turns it, and a tap brings a card up. It starts with three sample cards, which its owner may clear.
class KFCardView : public Engine::Component, public Engine::DragHandler, public Engine::PointerClickHandler {
public:
    struct Card {
        Engine::Handle<Engine::Node> root;
        /// Its page marker; may be null.
        Engine::Handle<Engine::Node> page;
    };
    using TopChangeEvent = Engine::Signal<Engine::Node&, int>;

    /// With the top card and its index, at every layout that reports.
    TopChangeEvent onTopChanged;

    /// Adds a card at the end, without laying it out.
    Engine::Node& Spawn(std::string name);
    void Remove(std::string_view name);
    void Clear();
    /// Keeps the cards' nodes for later Spawns.
    void ClearToCache();
    void BringUp(std::string_view name);
    // These three give null when there is no such card.
    Engine::Node* SetCardName(int index, std::string name);
    Engine::Node* GetCardByName(std::string_view name) const;
    Engine::Node* GetTop() const;

    /// Hides the others, freezes the carousel and takes the top card to a point of the world.
    void Move(Engine::Vec2 to, float scale, float duration);
    void MoveBack(float duration);

    /// Lays the cards out; `isInvoke` says whether the top card is reported. `isAuto` has no effect.
    void Refresh(bool isAuto, bool isInvoke);
    void AutoRefresh() { Refresh(false, true); }
    void HandRefresh() { Refresh(false, true); }
    void ResetAutoChangeTime();
    void SetAlpha();

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { ResetAutoChangeTime(); }
    void OnStart() override;

private:
    void OnFrame() override;

    int CardCount() const { return static_cast<int>(cards.size()); }
    /// Both give -1 for none.
    int IndexOf(std::string_view name) const;
    int IndexHolding(const Engine::Node* node) const;
    void Retire(const Card& card);
    void ShowOthers(bool shown);
    void MoveTop(Engine::Vec2 to, float scale, float duration, std::function<void()> then);

    void KeepCurrentInRange();
    /// From the centre, in cards; negative on the left.
    float DistanceOf(int index) const;
    void Place(Engine::Node& card, float distance) const;
    void TurnTo(float index, bool reportEachStep);

    Engine::Handle<Engine::Node> mTemplate;
    Engine::Handle<Engine::Node> pageTemplate;
    Engine::Vec2 offset{100, 0};
    float mMoveSpeed = 0.01f;
    bool IfLoop = false;
    bool m_IsScale = false;
    float m_ReduceScale = 0.2f;
    bool m_ChangeAlpha = true;
    bool m_ChangeColor = true;
    bool m_AutoChangeTop = false;
    bool m_UseCurve = false;
    Engine::AnimationCurve ScaleCurve;
    Engine::AnimationCurve PosCurve;
    bool mDisableDrag = false;

    bool draging = false;
    /// The index at the centre, with a fraction while it turns.
    float current = 0;
    Engine::Handle<Engine::Node> top;
    std::vector<Card> cards;
    bool autoChangeDirRight = true;
    double lastAutoChangeTime = 0;
    std::vector<Engine::Handle<Engine::Node>> cache;
    Engine::Tween mTurn;
    /// Owns the top card's way out or back.
    Engine::Scope mTopMove;
};

}  // namespace KF::UI
