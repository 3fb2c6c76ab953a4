#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/forms/rooms/InfinityScrollData.h"

namespace KF::Main {

/// An endless row of cards that can be dragged and flung, and always comes to rest with one card in the middle. A small
/// ring of nodes, just enough to fill the view, takes turns at showing the slots of `Data`.
class InfinityScroll : public Engine::Component, public Engine::DragHandler {
public:
    /// Builds the ring of nodes; without `force`, only when that has not been done.
    void CheckReady(bool force);
    /// Brings a slot to the middle, at once or in a move. No move begins while another is under way.
    void MoveAction(int index, bool hadAction);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    bool TakesDrags() const override { return Ready; }

    void ListFields(Engine::Fields& fields) override;

    /// The layout sets its CellSize, and the owner its CellCount.
    InfinityScrollData Data;
    /// The node now shows this slot.
    Engine::Signal<int, Engine::Node&> OnSetData;
    /// This slot has come to the middle.
    Engine::Signal<int, Engine::Node&> OnCenterChange;
    /// The node was placed this far right of the middle.
    Engine::Signal<float, Engine::Node&> OnMove;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kNoSlot = -1;

    void OnLateFrame() override;

    /// The ring is made anew for the view's new width, with the same card in the middle.
    void OnScreenResized();
    void FillRing(int count);
    /// A positive offset moves the cards to the right.
    void Move(float offset);
    void PlaceNodes();
    void Coast(float seconds);
    void SnapTo(int index, float speed);
    void StopCoasting();
    std::optional<float> PointerX(const Engine::PointerEvent& event) const;

    Engine::Handle<Engine::Node> CellTemplate;
    Engine::Handle<Engine::Node> ViewPort;
    /// The share of its speed that a fling keeps after a second.
    float DecelerationRate = 0.1f;
    float SnapSpeed = 400;
    float ClickSnapSpeed = 800;
    bool AutoReady = false;

    bool Ready = false;
    std::vector<Engine::Handle<Engine::Node>> childList;
    /// The slot that each node of childList shows.
    std::vector<int> rectId;
    InfinityScrollData RectData;
    int Center = kNoSlot;

    bool Draging = false;
    /// From a release to the snap, also when the release had no speed at all.
    bool mCoasting = false;
    float PointerStartPos = 0;
    float StartPos = 0;
    float CurrentPos = 0;
    float LastPos = 0;
    float Velocity = 0;
    float thresholdSnappingSpeed = 0;
    Engine::Tween Snap;
};

}  // namespace KF::Main
