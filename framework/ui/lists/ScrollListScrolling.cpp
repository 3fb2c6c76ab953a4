/*
 * Turns a scroll position into a range of entries and moves pool items onto it. GetCurLineIndex
 * finds the first line in view, UpdateRectItem derives the entries from it, SortOutItems splits
 * the pool into items that stay and spares, and BindEntries gives the spares to entries without an
 * item. An item's name is the record of its entry, so the matching depends on it.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/lists/ScrollList.h"
#include "framework/ui/lists/UICell.h"

using namespace Engine;

namespace KF::UI {

Vec2 ScrollList::GetCutContentPosition() const {
    return mContent ? mContent->GetRect().AnchoredPosition() : Vec2();
}

void ScrollList::SetCutContentPosition(Vec2 pos) {
    if (mContent) mContent->GetRect().SetAnchoredPosition(pos);
}

void ScrollList::RefreshViewItem() {
    UpdateRectItem(GetCurLineIndex(), true);
}

void ScrollList::BackTop() {
    SetCutContentPosition({});
    UpdateRectItem(0, true);
}

void ScrollList::BackBottom() {
    const Vec2 range = ContentSize() - viewPort;
    SetCutContentPosition(IsVertical() ? Vec2(0, range.y) : Vec2(-range.x, 0));
    UpdateRectItem(LineCount() + 1 - mTotalCount, true);
}

void ScrollList::JumpToViewItem(int index, bool /*ani*/) {
    if (!mScrollView || childCount == 0) return;
    const int line = index / PerLine();
    const float fraction = static_cast<float>(line) / static_cast<float>(LineCount());
    if (IsVertical()) {
        mScrollView->SetVerticalNormalizedPosition(1 - fraction);
    } else {
        mScrollView->SetHorizontalNormalizedPosition(fraction);
    }
}

void ScrollList::JumpToViewItem(int index, float align) {
    const int axis = IsVertical() ? 1 : 0;
    const int line = index / PerLine();
    const float wanted = (IsVertical() ? marginTop : marginLeft) + LineStep() * static_cast<float>(line) +
                         std::clamp(align, 0.0f, 1.0f) * (LineStep() - viewPort[axis]);
    const float travel = std::clamp(wanted, 0.0f, std::max(ContentSize()[axis] - viewPort[axis], 0.0f));
    SetCutContentPosition(IsVertical() ? Vec2(0, travel) : Vec2(-travel, 0));
    RefreshViewItem();
}

int ScrollList::GetCurLineIndex() const {
    const Vec2 position = GetCutContentPosition();
    const float passed = IsVertical() ? position.y - marginTop + rowSpace : -position.x - marginLeft + columuSpace;
    return passed > 0 && LineStep() > 0 ? static_cast<int>(passed / LineStep()) : 0;
}

void ScrollList::OnValueChanged(Vec2 /*position*/) {
    const int line = GetCurLineIndex();
    if (line != mScrollLineIndex) UpdateRectItem(line, false);
}

void ScrollList::UpdateRectItem(int curLineIndex, bool forceRender) {
    if (curLineIndex < 0 || mTotalCount < 1) return;
    // A callback may ask for a refresh while one runs: the request waits here, replacing any
    // earlier one, and the outer loop takes it up.
    mNextRefresh = Refresh{curLineIndex, forceRender};
    if (std::exchange(mRefreshing, true)) return;
    while (mNextRefresh && IsAlive()) {
        const Refresh refresh = *std::exchange(mNextRefresh, std::nullopt);
        mStartIndex = refresh.line * PerLine();
        mEndIndex = std::min((refresh.line + mTotalCount) * PerLine(), childCount);
        SortOutItems();
        BindEntries(refresh);
    }
    mRefreshing = false;
}

void ScrollList::SortOutItems() {
    mContains.assign(std::max(mEndIndex - mStartIndex, 0), nullptr);
    mHideIdxItems.assign(mContains.size(), false);
    mOutOfContains.clear();
    for (size_t i = 0; i < mItems.size(); ++i) {
        Node* child = mItems[i].Get();
        if (!child) continue;
        const int slot = ParseNumber<int>(child->Name()).value_or(-1) - mStartIndex;
        // A name that is no number gives a negative slot; a second item for a taken slot becomes a
        // spare.
        const bool stays = slot >= 0 && slot < std::ssize(mContains) && !mContains[slot];
        if (stays) {
            mContains[slot] = child;
            // Must be read before SetActive below shows the item.
            mHideIdxItems[slot] = !child->IsActiveSelf();
        } else {
            mOutOfContains.push_back(child);
        }
        child->SetActive(stays);
    }
}

void ScrollList::BindEntries(Refresh refresh) {
    const bool scrollingBack = refresh.line < std::exchange(mScrollLineIndex, refresh.line);
    auto spare = mOutOfContains.begin();
    // Stops once a callback has asked for another refresh, which sorts the pool anew.
    for (int index = mStartIndex; index < mEndIndex && !mNextRefresh && IsAlive(); ++index) {
        if (Node* child = mContains[index - mStartIndex]) {
            const bool wasHidden = mHideIdxItems[index - mStartIndex];
            if (refresh.force || (mForceRender && wasHidden)) Render(*child, index, scrollingBack);
        } else if (spare != mOutOfContains.end()) {
            Node& entered = **spare++;
            entered.SetActive(true);
            Place(entered, index);
            Render(entered, index, scrollingBack);
        }
    }
}

void ScrollList::Render(Node& child, int index, bool scrollingBack) {
    // Going back, entry 7 of a range from 6 becomes sibling 1; going forward, ascending entries
    // are each put last.
    if (mIsSort && scrollingBack) child.SetSiblingIndex(index - mStartIndex);
    if (mIsSort && !scrollingBack) child.SetAsLastSibling();
    onItemRender.Emit(index, child);
    OnCellForRowAtIndex(child, index);
}

void ScrollList::OnCellForRowAtIndex(Node& child, int index) {
    // A listener of onItemRender may have destroyed the child.
    if (!onCellForRowAtIndexPath.HasListeners() || !child.IsAlive()) return;
    const size_t hashCode = std::hash<Node*>()(&child);
    if (!mListCells.contains(hashCode)) AddCell(hashCode, child.GetComponent<UICell>());
    onCellForRowAtIndexPath.Emit(index, child, mListCells.at(hashCode).Get());
}

void ScrollList::AddCell(size_t hashCode, UICell* cell) {
    // A node already recorded keeps its entry, a null cell included, and isn't searched again.
    mListCells.try_emplace(hashCode, cell);
}

}  // namespace KF::UI
