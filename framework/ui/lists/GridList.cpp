/*
 * Shows a long list with a small pool of nodes that are moved and filled again as the view
 * scrolls. InitData must come first, as it finds the content and fixes the pool's size; InitList
 * and Refresh then take the count and the callback, size the content and bind the pool from a
 * first entry. On scrolling, OnValueChange works out the new first entry and rebinds only the
 * items that have left the range. dic_itemIndex holds which node shows which entry, and SetItem
 * keeps it up to date.
 */
#include "framework/ui/lists/GridList.h"

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"

namespace KF {

using namespace Engine;

void GridList::ListFields(Fields& fields) {
    fields("itemWidth", itemWidth);
    fields("itemHeight", itemHeight);
    fields("columnCount", columnCount);
    fields("rowCount", rowCount);
    fields("offsetX", offsetX);
    fields("offsetY", offsetY);
}

void GridList::Init(int width, int heigh, int column, int row) {
    itemWidth = width;
    itemHeight = heigh;
    columnCount = column;
    rowCount = row;
    InitData();
}

void GridList::InitData() {
    (columnCount < rowCount ? rowCount : columnCount) += 2;
    // 4 columns and 5 rows have become 4 by 7 here, a pool of 28 items.
    m_createCount = columnCount * rowCount;
    if (m_createCount <= 0) return Log::Error("横纵不能为0！");

    if (auto* scrollView = GetNode().GetComponent<ScrollView>()) {
        // Keeps a second call from connecting the handler twice.
        scrollView->ValueChanged().Disconnect(this);
        scrollView->ValueChanged().Connect(this, &GridList::OnValueChange);
    }
    // 1 - mAxis is the axis across the list.
    mContentSize[1 - mAxis] = ItemSize()[1 - mAxis] * PerLine();

    constexpr Vec2 kTopLeft(0, 1);
    itemParent = GetNode().At("Viewport/Content");
    itemParent->GetRect().SetPivot(kTopLeft);
    itemObj = GetNode().At("Viewport/item");
    itemObj->SetActive(false);
    itemObj->GetRect().SetAnchors(kTopLeft, kTopLeft);
    itemObj->GetRect().SetPivot(kTopLeft);
}

void GridList::SetOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
    mContentSize[1 - mAxis] = Step()[1 - mAxis] * (PerLine() - 1);
}

void GridList::InitList(int count, UpdateListItemEvent updateItem) {
    if (!itemParent) return;
    itemParent->GetTransform().SetLocalPosition({});
    TakeList(count, std::move(updateItem));
    BindFrom(0);
}

void GridList::Refresh(int count, UpdateListItemEvent updateItem) {
    if (!itemParent) return;
    TakeList(count, std::move(updateItem));
    if (count < 0) return Log::Error("列表有问题！");
    BindFrom(FirstEntryNow());
}

void GridList::TakeList(int count, UpdateListItemEvent updateItem) {
    m_updateItem = std::move(updateItem);
    m_listCount = count;
    m_showCount = std::min(m_createCount, count);
    dic_itemIndex.clear();

    // Rounded up for a last line that is not full: 10 entries at 4 a line make 3 lines. With a
    // step of 110 and items of 100 they take 330 less the last gap, 320.
    const int lines = (count + PerLine() - 1) / PerLine();
    const int gap = Step()[mAxis] - ItemSize()[mAxis];
    mContentSize[mAxis] = std::max(Step()[mAxis] * lines - gap, 0);
    itemParent->GetRect().SetSizeDelta(mContentSize);
}

void GridList::BindFrom(int start) {
    m_startIndex = start;
    // The count and the content are checked in each pass because the callback may hand over
    // another list or destroy the content.
    for (int i = 0; i < m_showCount && itemParent; ++i) SetItem(GetItem(i), m_startIndex + i);
    if (itemParent) ShowListCount(*itemParent, m_showCount);
}

Node& GridList::GetItem(int index) {
    Node& item = index < itemParent->ChildCount() ? itemParent->Child(index) : itemObj->Clone(itemParent.Get());
    item.SetName(std::to_string(index));
    item.GetTransform().SetLocalScale(Vec3(1));
    return item;
}

void GridList::SetItem(Node& item, int index) {
    // Sought by node, so an item that is used again replaces its old entry.
    const auto bound = std::ranges::find(dic_itemIndex, Handle<Node>(item), &Binding::item);
    (bound != dic_itemIndex.end() ? *bound : dic_itemIndex.emplace_back()) = {index, item};
    item.GetTransform().SetLocalPosition({GetPos(index), 0});
    item.SetName(std::to_string(index));
    // A copy, since the callback may hand over another list.
    if (const UpdateListItemEvent update = m_updateItem) update(item, index);
}

Vec2 GridList::GetPos(int index) const {
    // In a vertical list of 4 columns, entry 5 lies in cell (1, 1); with steps of 110 that is
    // (110, -110), as y points up.
    glm::ivec2 cell(index % PerLine());
    cell[mAxis] = index / PerLine();
    return cell * Step() * glm::ivec2(1, -1);
}

int GridList::GetStartIndex(float position) const {
    // Content scrolls towards positive y but negative x; travel is positive for both.
    const float travel = mAxis == 1 ? position : -position;
    if (travel <= static_cast<float>(ItemSize()[mAxis]) || Step()[mAxis] <= 0) return 0;
    if (itemParent->GetRect().SizeDelta()[mAxis] - GetRect().SizeDelta()[mAxis] <= travel) {
        return std::max(m_listCount - m_createCount, 0);
    }
    return (static_cast<int>(std::ceil(travel / static_cast<float>(Step()[mAxis]))) - 1) * PerLine();
}

int GridList::FirstEntryNow() const {
    if (m_listCount <= m_createCount) return 0;
    // Keeps the whole pool inside the list: 100 entries and 28 items start at 72 at the latest.
    return std::min(GetStartIndex(itemParent->GetTransform().LocalPosition()[mAxis]), m_listCount - m_createCount);
}

void GridList::ShowListCount(const Node& parent, int num) {
    if (parent.ChildCount() < num) return;
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i < num);
}

void GridList::OnValueChange(Vec2 /*pos*/) {
    const int start = FirstEntryNow();
    // The new start is stored before the loop because hasLeft compares with it.
    if (std::exchange(m_startIndex, start) == start) return;
    const auto hasLeft = [this](const Binding& binding) {
        return binding.item && (binding.index < m_startIndex || binding.index >= m_startIndex + m_showCount);
    };
    for (int index = start; index < start + m_showCount; ++index) {
        if (std::ranges::find(dic_itemIndex, index, &Binding::index) != dic_itemIndex.end()) continue;
        const auto spare = std::ranges::find_if(dic_itemIndex, hasLeft);
        // SetItem gives the binding its new index, so it is no longer spare in the next pass. If
        // the start goes from 0 to 4 with 28 items, entries 28 to 31 take over the items of 0 to
        // 3.
        if (spare != dic_itemIndex.end()) SetItem(*spare->item, index);
    }
}

}  // namespace KF
