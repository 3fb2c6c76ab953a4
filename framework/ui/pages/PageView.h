#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {
class ScrollView;
}

namespace KF {

/// Makes the scroll view on its node come to rest on whole pages: one for each child of its content.
class PageView : public Engine::Component, public Engine::DragHandler {
public:
    Engine::Signal<int> OnPageChanged;

    /// Measures the pages. For its owner, when the content is filled, and again after the view was disabled.
    void Init();
    /// Jumps there.
    void pageTo(int index);
    /// Moves nothing.
    void SetPageIndex(int index);
    int GetPageCount() const { return static_cast<int>(posList.size()); }
    void ChangeTheme(int /*theme*/) {}

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& /*event*/) override {}
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void ListFields(Engine::Fields& fields) override;

    /// A snap takes 1 / smooting seconds.
    float smooting = 4;
    /// A drag counts as this share longer than it was.
    float sensitivity = 0;
    /// The pages on which a drag may end.
    int mChildCount = 0;

protected:
    void OnDisable() override { mInit = false; }

private:
    void OnFrame() override;

    Engine::Handle<Engine::ScrollView> rect;
    /// The scroll view's normalised position for each page.
    std::vector<float> posList;
    int currentPageIndex = -1;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    float startTime = 0;
    bool isDrag = false;
    bool stopMove = true;
    bool mInit = false;
};

}  // namespace KF
