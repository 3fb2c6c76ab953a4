#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace KF::UI {

/// Swipes through any number of pages on a ring of a few slots, each as wide as its node; two are enough. A slot that
/// leaves on one side comes back on the other for another page. The owner fills the slots for the first pages.
class KFPageView : public Engine::Component {
public:
    using OnItemRender = Engine::Signal<int, Engine::Node&>;
    using OnInitViewPage = Engine::Signal<>;

    /// With a page and the slot that is to show it.
    OnItemRender onItemRender;
    /// Once, before the slots are first placed.
    OnInitViewPage onInitViewPage;

    /// Moves the ring by the offset's x.
    void MoveItem(Engine::Vec2 offset);
    /// One swipe to the next page, or to the one before; both go round past the ends.
    void OnUpPage() { Swipe(-1); }
    void OnDownPage() { Swipe(1); }
    /// Eases the page at the centre into its place. The speed has no effect.
    void StartToCenter(float speed = 0);
    /// Moves nothing.
    void OnPageChange(int targetPage) { mCachePageIndex = targetPage; }

    int LoopPageId(int value) const { return LoopIndex(value, SlotCount()); }
    int LoopPageIndex(int value) const { return LoopIndex(value, TotalPageNum); }
    /// The remainder that is not negative; with a total of 0, the value.
    static int LoopIndex(int idx, int total);
    /// The shorter way round from one to the other.
    static int LoopDiff(int center, int target, int total);

    int PageIndex() const { return mCachePageIndex; }
    void SetPageIndex(int page) { mCachePageIndex = page; }

    void OnPointerDown(const Engine::PointerEvent& event);
    void OnPointerUp(const Engine::PointerEvent& event);
    void OnBeginDrag(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void OnEndDrag(const Engine::PointerEvent& event);

    void ListFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<Engine::Node>> m_Items;
    int TotalPageNum = 0;
    /// Clearing it stops the eased move where it is.
    bool AutoMoving = false;
    // The slots at the centre and on the far left, and the page that the left one shows.
    int CenterPageId = 0;
    int LeftPageId = 0;
    int LeftPageIndex = 0;
    /// How near the centre, in widths, a page comes before it is the current one.
    float m_PivotX = 0.5f;
    /// In spite of its name, the view follows the pointer only when this is set.
    bool m_DisableDrag = true;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    int SlotCount() const { return static_cast<int>(m_Items.size()); }
    bool CanMove() const { return IsAlive() && !m_Items.empty() && mRectWidth > 0; }
    Engine::Node& Slot(int id) const { return *m_Items[LoopPageId(id)]; }
    float CenterOffset() const;
    void ListenToPointer();
    /// Brings a slot that has left the view to the ring's other end; false for one that has not.
    bool Wrap(Engine::Node& slot, float dx);
    void CheckCenter(int position);
    void Swipe(float direction);
    Engine::Routine AutoMove();

    int mCachePageIndex = 0;
    float mRectWidth = 0;
    Engine::Vec2 mStartPos;
};

}  // namespace KF::UI
