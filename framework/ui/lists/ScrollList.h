#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
}

namespace KF::UI {

class UICell;

/// Shows a long list on a small pool of items, cloned from a template and bound anew as the scroll view on its node
/// moves. It is built before its first frame; until then it only remembers its count. A template that is the
/// content's first child becomes the first item. Each item is named by the index of the entry it shows.
class ScrollList : public Engine::Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class HorizontalAlign { Left, Middle, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    friend constexpr std::string_view EnumNames(Arrangement) { return "Horizontal Vertical"; }
    friend constexpr std::string_view EnumNames(HorizontalAlign) { return "Left Middle Right"; }
    friend constexpr std::string_view EnumNames(VerticalAlign) { return "Top Middle Bottom"; }

    using OnInitScrollList = Engine::Signal<>;
    using OnFirstInitScrollList = Engine::Signal<>;
    using OnItemRender = Engine::Signal<int, Engine::Node&>;
    /// The cell is null when the template has none.
    using OnCellForRowAtIndexPath = Engine::Signal<int, Engine::Node&, UICell*>;
    using Cells = std::unordered_map<size_t, Engine::Handle<UICell>>;

    /// Once, when the list has started.
    OnInitScrollList onInitScrollList;
    /// When a built list goes from no entries to some.
    OnFirstInitScrollList onFirstInitScrollList;
    /// With an entry's index and the item to fill for it.
    OnItemRender onItemRender;
    OnCellForRowAtIndexPath onCellForRowAtIndexPath;

    int ChildCount() const { return childCount; }
    /// Always renders the visible entries again, whatever the flag says.
    void SetChildCount(int value, bool forceRender = false);
    /// These two only change the count: entries have no identity here.
    void AddChild(int index);
    void RemoveChild(int index);
    void RefreshViewItem();

    void BackTop();
    void BackBottom();
    /// Scrolls as far through the list as the entry's line is. The jump is immediate, whatever the flag says.
    void JumpToViewItem(int index, bool ani);
    /// Puts the entry's line at the start of the view (0), at its end (1) or in between.
    void JumpToViewItem(int index, float align);
    Engine::Vec2 GetCutContentPosition() const;
    void SetCutContentPosition(Engine::Vec2 pos);

    Engine::Node* Item() const;
    Engine::Node* Child() const { return Item(); }
    /// Fits the template to the view and rebuilds.
    void SetItem(Engine::Node* child);
    void SetChild(Engine::Node* child) { SetItem(child); }
    /// Without rebuilding.
    void StoreItem(Engine::Node* child);
    /// Measures the view again. A size other than zero is given to the template.
    void ReSize(Engine::Vec2 size = {});
    Engine::Vec2 ViewPort() const { return viewPort; }
    void SetViewPort(Engine::Vec2 size);
    int MaxPerLine() const { return maxPerLine; }
    void SetMaxPerLine(int count);

    // These take effect at the next rebuild.
    void SetArrangement(int value) { arrangement = static_cast<Arrangement>(value); }
    void SetHorizontal(int value) { horizontalAlign = static_cast<HorizontalAlign>(value); }
    void SetVerticle(int value) { verticalAlign = static_cast<VerticalAlign>(value); }
    bool IsAutoLayout() const { return mIsAutoLayout; }
    void SetIsAutoLayout(bool on) { mIsAutoLayout = on; }
    bool HorizontalCenter() const { return mHorizontalCenter; }
    void SetHorizontalCenter(bool on) { mHorizontalCenter = on; }
    /// Whether the lines are made as much longer or shorter as it takes for the view to end on a whole line, or on the
    /// peek of the next one. The margin at the end is then to be no wider than the gap between lines.
    bool FitsView() const { return mFitsView; }
    void SetFitsView(bool on) { mFitsView = on; }
    /// How much of the line after the last whole one shows in a view that the lines fit; 0 for none.
    float Peek() const { return mPeek; }
    void SetPeek(float length) { mPeek = length; }

    /// Whether an item that comes back into view with the entry it had is rendered again.
    bool ForceRender() const { return mForceRender; }
    void SetForceRender(bool on) { mForceRender = on; }
    /// Whether the items' sibling order follows the entries.
    bool IsSort() const { return mIsSort; }
    void SetIsSort(bool on) { mIsSort = on; }

    const Cells& ListCells() const { return mListCells; }
    void AddCell(size_t hashCode, UICell* cell);
    Engine::Vec2 ItemSize() const { return mItemSize; }
    Engine::Vec2 ContentSize() const;
    Engine::ScrollView* GetScrollView() const;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Refresh {
        int line = 0;
        bool force = false;
    };

    bool IsVertical() const { return arrangement == Arrangement::Vertical; }
    int PerLine() const { return std::max(maxPerLine, 1); }
    int LineCount() const;
    /// From one line to the next.
    float LineStep() const;
    /// The length of a run of items with the gaps between them.
    float RowsHeight(int rows) const;
    float ColumnsWidth(int columns) const;

    void FitItem();
    void FitAlong();
    void ReBuild();
    void PlanVertical();
    void PlanHorizontal();
    void GrowPool();
    void CreateItem(int index);
    void Place(Engine::Node& child, int index) const;
    void SizeContent();

    int GetCurLineIndex() const;
    void OnValueChanged(Engine::Vec2 position);
    void UpdateRectItem(int curLineIndex, bool forceRender);
    void SortOutItems();
    void BindEntries(Refresh refresh);
    void Render(Engine::Node& child, int index, bool scrollingBack);
    void OnCellForRowAtIndex(Engine::Node& child, int index);

    Cells mListCells;
    int AddContentY = 0;
    bool mIsAutoLayout = true;
    Arrangement arrangement = Arrangement::Vertical;
    float rowSpace = 0;
    float columuSpace = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float marginTop = 0;
    float marginBottom = 0;
    float marginLeft = 0;
    float marginRight = 0;
    bool mForceRender = false;
    bool mHorizontalCenter = false;
    bool mIsSort = false;
    bool mFitsView = false;
    float mPeek = 0;
    Engine::Handle<Engine::Node> item;
    int maxPerLine = 0;
    int childCount = 0;

    Engine::Handle<Engine::ScrollView> mScrollView;
    Engine::Handle<Engine::Node> mContent;
    Engine::Vec2 viewPort;
    Engine::Vec2 mItemSize;
    Engine::Vec2 mStartPos;
    std::vector<Engine::Handle<Engine::Node>> mItems;
    /// The lines that the pool covers; 0 until the list is built.
    int mTotalCount = 0;
    int mScrollLineIndex = 0;
    int mStartIndex = 0;
    int mEndIndex = 0;

    // Scratch of one refresh. The first two are indexed from mStartIndex.
    std::vector<Engine::Node*> mContains;
    std::vector<bool> mHideIdxItems;
    std::vector<Engine::Node*> mOutOfContains;
    bool mRefreshing = false;
    /// What a callback asked for during the refresh.
    std::optional<Refresh> mNextRefresh;
};

}  // namespace KF::UI
