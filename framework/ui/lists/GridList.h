#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace KF {

/// What UIVertical and UIHorizontal share: a grid on the scroll view of its node, whose few items are bound anew as it
/// moves. The template is the node "Viewport/item" and the content "Viewport/Content"; the viewport's pivot is its top
/// left corner. Its owner calls Init or InitData, perhaps SetOffset, and then InitList.
class GridList : public Engine::Component {
public:
    /// Fills an item for the entry of that index.
    using UpdateListItemEvent = std::function<void(Engine::Node&, int)>;

    void Init(int width, int heigh, int column, int row);
    /// Adds 2 to the larger count, the columns' on a tie, and makes that grid the pool.
    void InitData();
    /// The gaps between the items.
    void SetOffset(int x, int y);
    /// Shows a list from its start.
    void InitList(int count, UpdateListItemEvent updateItem);
    /// Shows a list where the content stands.
    void Refresh(int count, UpdateListItemEvent updateItem);

    /// The content's child of that index, or a new, inactive one.
    Engine::Node& GetItem(int index);
    void SetItem(Engine::Node& item, int index);
    Engine::Vec2 GetPos(int index) const;
    /// The first entry to bind when the content's local position along the list is that.
    int GetStartIndex(float position) const;
    /// Shows that many children and hides the rest; does nothing when there are fewer.
    static void ShowListCount(const Engine::Node& parent, int num);
    void OnValueChange(Engine::Vec2 pos);

    void ListFields(Engine::Fields& fields) override;

    int itemWidth = 0;
    int itemHeight = 0;
    int columnCount = 0;
    int rowCount = 0;
    int offsetX = 0;
    int offsetY = 0;

protected:
    /// The axis along which it scrolls: 0 for x, 1 for y.
    explicit GridList(int axis) : mAxis(axis) {}

private:
    struct Binding {
        int index = 0;
        Engine::Handle<Engine::Node> item;
    };

    glm::ivec2 ItemSize() const { return {itemWidth, itemHeight}; }
    glm::ivec2 Step() const { return {itemWidth + offsetX, itemHeight + offsetY}; }
    int PerLine() const { return std::max(mAxis == 1 ? columnCount : rowCount, 1); }
    int FirstEntryNow() const;
    void TakeList(int count, UpdateListItemEvent updateItem);
    void BindFrom(int start);

    int mAxis;
    Engine::Handle<Engine::Node> itemParent;
    Engine::Handle<Engine::Node> itemObj;
    glm::ivec2 mContentSize;
    int m_createCount = 0;
    int m_listCount = 0;
    int m_showCount = 0;
    int m_startIndex = 0;
    std::vector<Binding> dic_itemIndex;
    UpdateListItemEvent m_updateItem;
};

}  // namespace KF
