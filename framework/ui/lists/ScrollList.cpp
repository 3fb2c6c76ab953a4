/*
 * Lays out copies of a template in lines inside a scroll view, with no more nodes than the view
 * can show. SetItem measures the template, fits its size to the view and calls ReBuild, which
 * plans the first item's corner and the most lines in view. SetChildCount then grows the pool,
 * sizes the content and refreshes the items. Each step reads what the one before it left in
 * viewPort, mItemSize, mStartPos and mTotalCount, so a change to the layout has to go through
 * ReBuild.
 */
#include "framework/ui/lists/ScrollList.h"

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"

using namespace Engine;

namespace KF::UI {
namespace {

// Compared with a squared distance, so it stands for a difference of 1e-5.
constexpr float kSameViewPort = 1e-10f;

void HangFromTopLeft(RectTransform& rect) {
    constexpr Vec2 kTopLeft(0, 1);
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetPivot(kTopLeft);
}

/// How many lines of that length can be in view at once, less one.
int LinesInView(float view, float length, float step) {
    // A view of 400 with items of 100 and a step of 110 gives 4, so up to 5 lines show, the outer
    // ones in part. A step of 0 or less would have no meaningful quotient.
    return step > 0 ? std::max(static_cast<int>(std::floor((view + length) / step)), 0) : 0;
}

}  // namespace

ENGINE_COMPONENT(ScrollList);

void ScrollList::ListFields(Fields& fields) {
    fields("AddContentY", AddContentY);
    fields("mIsAutoLayout", mIsAutoLayout);
    fields("arrangement", arrangement);
    fields("rowSpace", rowSpace);
    fields("columuSpace", columuSpace);
    fields("horizontalAlign", horizontalAlign);
    fields("verticalAlign", verticalAlign);
    fields("marginTop", marginTop);
    fields("marginBottom", marginBottom);
    fields("marginLeft", marginLeft);
    fields("marginRight", marginRight);
    fields("mForceRender", mForceRender);
    fields("mHorizontalCenter", mHorizontalCenter);
    fields("mIsSort", mIsSort);
    fields("mFitsView", mFitsView);
    fields("mPeek", mPeek);
    fields("item", item);
    fields("childCount", childCount);
    fields("maxPerLine", maxPerLine);
}

void ScrollList::OnCreate() {
    mScrollView = GetNode().Require<ScrollView>();
    mContent = mScrollView->Content();
    if (mContent) HangFromTopLeft(mContent->GetRect());
}

void ScrollList::OnStart() {
    maxPerLine = PerLine();
    if (!mContent) return Log::Info("ScrollView {} Has No Content, Please Check And Retry.", GetNode().Name());
    viewPort = mScrollView->Viewport().GetRect().Size();
    // A width of 0 means that the viewport has no layout yet, so the node's own size stands in.
    if (viewPort.x == 0) viewPort = GetRect().Size();
    SetItem(item.Get());
    onInitScrollList.Emit();
}

ScrollView* ScrollList::GetScrollView() const {
    return mScrollView.Get();
}

Vec2 ScrollList::ContentSize() const {
    return mContent ? mContent->GetRect().Size() : Vec2();
}

Node* ScrollList::Item() const {
    return item.Get();
}

// Only remembers the template; mItemSize and the items stay as they are until SetItem.
void ScrollList::StoreItem(Node* child) {
    item = child;
}

void ScrollList::SetItem(Node* child) {
    if (!child) return;
    item = child;
    RectTransform& rect = child->GetRect();
    HangFromTopLeft(rect);
    rect.SetAnchoredPosition({});
    mItemSize = rect.SizeDelta();
    // Has to come before ReBuild, which plans with the fitted size.
    FitItem();
    ReBuild();
}

void ScrollList::ReSize(Vec2 size) {
    // FitItem may have stored a gap worked out for the former view, which would otherwise pass for
    // a chosen one.
    columuSpace = 0;
    if (mScrollView && mScrollView->Viewport().GetRect().Size().x != 0) {
        viewPort = mScrollView->Viewport().GetRect().Size();
    }
    if (item && size != Vec2(0)) item->GetRect().SetSizeDelta(size);
    SetItem(item.Get());
}

void ScrollList::SetViewPort(Vec2 size) {
    if (glm::dot(size - viewPort, size - viewPort) < kSameViewPort) return;
    viewPort = size;
    ReBuild();
}

void ScrollList::SetMaxPerLine(int count) {
    maxPerLine = count;
    ReBuild();
}

int ScrollList::LineCount() const {
    // Rounded up: 7 children at 3 a line make 3 lines.
    return childCount / PerLine() + (childCount % PerLine() != 0);
}

float ScrollList::LineStep() const {
    return IsVertical() ? mItemSize.y + rowSpace : mItemSize.x + columuSpace;
}

float ScrollList::RowsHeight(int rows) const {
    return mItemSize.y * static_cast<float>(rows) + rowSpace * static_cast<float>(rows - 1);
}

float ScrollList::ColumnsWidth(int columns) const {
    return mItemSize.x * static_cast<float>(columns) + columuSpace * static_cast<float>(columns - 1);
}

// Fits the items across the line. A view of 320 with margins of 10 leaves a room of 300, so 3
// items without a gap get a share of 100 each. With mIsAutoLayout, items of 120 by 60 shrink to
// 100 by 50, while items of 80 keep their size and the gap becomes 30.
void ScrollList::FitItem() {
    const int across = IsVertical() ? 0 : 1;
    const float room = viewPort[across] - (IsVertical() ? marginLeft + marginRight : marginTop + marginBottom);
    // A reference, so that a new gap reaches the field that the layout reads.
    float& gap = IsVertical() ? columuSpace : rowSpace;
    const auto count = static_cast<float>(PerLine());
    const float share = (room - gap * (count - 1)) / count;
    // A view that has not been measured yet would shrink the template to nothing, for good.
    if (share <= 0) return;

    // A single item is cut to the room but keeps its length. Taking this case first also keeps
    // count - 1 from being 0 below.
    if (PerLine() < 2) {
        mItemSize[across] = std::min(mItemSize[across], share);
    } else if (mIsAutoLayout && mItemSize[across] > share) {
        // Must precede the next line, which overwrites the width that the ratio needs.
        mItemSize[1 - across] *= share / mItemSize[across];
        mItemSize[across] = share;
    } else if (mIsAutoLayout && mItemSize[across] < share) {
        gap = (room - mItemSize[across] * count) / (count - 1);
    }
    if (mFitsView) FitAlong();
}

// As many whole lines as come nearest to the template's length fill the view, either to its end with the margin after
// them or with one more gap and the peek. With an end margin no wider than the gap, a line that follows them starts
// beyond the view.
void ScrollList::FitAlong() {
    const int along = IsVertical() ? 1 : 0;
    const float gap = IsVertical() ? rowSpace : columuSpace;
    const float start = IsVertical() ? marginTop : marginLeft;
    const float end = IsVertical() ? marginBottom : marginRight;
    // One gap is added when there is no peek, so that n lines take n whole steps. A view of 400
    // without margins, with a gap of 10 and items of 90, has a room of 410; that is 4 steps of
    // 102.5, so items become 92.5.
    const float room = viewPort[along] - start - (mPeek > 0 ? mPeek : end - gap);
    const float step = mItemSize[along] + gap;
    // Above half a step the rounding gives at least 1, so the division below is never by 0.
    if (step <= 0 || room <= step / 2) return;
    mItemSize[along] = room / std::round(room / step) - gap;
}

void ScrollList::ReBuild() {
    if (!mScrollView || !mContent || !item) return;
    // Only the pool is forgotten. The nodes stay in the content, hidden, and CreateItem takes them
    // up again.
    mItems.clear();
    for (Node* child : mContent->Children()) child->SetActive(false);

    // Stays 0 unless one of the two plans runs, and SetChildCount then builds nothing.
    mTotalCount = 0;
    if (arrangement == Arrangement::Vertical) PlanVertical();
    if (arrangement == Arrangement::Horizontal) PlanHorizontal();
    // Runs the layout again with the count it already has, so onFirstInitScrollList is not
    // emitted.
    SetChildCount(childCount);
    BackTop();
    if (!IsAlive()) return;
    // Otherwise every rebuild would connect the handler once more.
    mScrollView->ValueChanged().Clear();
    mScrollView->ValueChanged().Connect(this, &ScrollList::OnValueChanged);
}

void ScrollList::PlanVertical() {
    // What the columns leave of the width: 3 columns of 100 in a view of 320 leave 20, so the
    // middle alignment starts at 10.
    const float spare = viewPort.x - ColumnsWidth(PerLine());
    mStartPos = {0, -marginTop};
    if (horizontalAlign == HorizontalAlign::Left) mStartPos.x = marginLeft;
    if (horizontalAlign == HorizontalAlign::Middle) mStartPos.x = spare / 2;
    if (horizontalAlign == HorizontalAlign::Right) mStartPos.x = spare - marginRight;
    mTotalCount = LinesInView(viewPort.y, mItemSize.y, LineStep()) + 1;
}

void ScrollList::PlanHorizontal() {
    const float spare = viewPort.y - RowsHeight(PerLine());
    mStartPos = {marginLeft, 0};
    if (verticalAlign == VerticalAlign::Top) mStartPos.y = -marginTop;
    if (verticalAlign == VerticalAlign::Middle) mStartPos.y = -spare / 2;
    if (verticalAlign == VerticalAlign::Bottom) mStartPos.y = marginBottom - spare;
    const int fitting = LinesInView(viewPort.x, mItemSize.x, LineStep());
    mTotalCount = fitting + 1;
    // A few children are centred along the list too. In a view of 400 with items of 100 and gaps
    // of 10, 3 children are 320 wide and start at 40.
    if (verticalAlign == VerticalAlign::Middle && mHorizontalCenter && childCount < fitting) {
        mStartPos.x = (viewPort.x - ColumnsWidth(childCount)) / 2;
    }
}

void ScrollList::SetChildCount(int value, bool /*forceRender*/) {
    // Stored even before there is a plan, so a count set early is used by the first ReBuild.
    const int before = std::exchange(childCount, std::max(value, 0));
    if (mTotalCount < 1 || !mContent) return;
    GrowPool();
    SizeContent();
    RefreshViewItem();
    // Emitted again whenever an emptied list gets children.
    if (value > 0 && before == 0) onFirstInitScrollList.Emit();
}

// The index is only checked: children are known by their place, so the count alone changes.
void ScrollList::AddChild(int index) {
    if (index >= 0) SetChildCount(childCount + 1);
}

void ScrollList::RemoveChild(int index) {
    if (index >= 0 && index < childCount) SetChildCount(childCount - 1);
}

void ScrollList::GrowPool() {
    // With 5 lines of 3, 1000 children need just 15 nodes. A smaller count leaves the pool as it
    // is.
    const int wanted = std::min(childCount, mTotalCount * PerLine());
    for (int index = static_cast<int>(mItems.size()); index < wanted; ++index) CreateItem(index);
}

void ScrollList::CreateItem(int index) {
    // The first child that is not pooled yet: sorting may have moved the pooled ones anywhere.
    const std::vector<Node*> children = mContent->Children();
    const auto spare = std::ranges::find_if(
        children, [&](Node* child) { return std::ranges::find(mItems, Handle<Node>(child)) == mItems.end(); });
    Node& child = spare != children.end() ? **spare : item->Clone(mContent.Get());
    if (spare == children.end()) child.GetTransform().SetLocalScale(Vec3(1));
    HangFromTopLeft(child.GetRect());
    // Set on reused nodes too, which may still have the size of an earlier layout.
    child.GetRect().SetSizeDelta(mItemSize);
    Place(child, index);
    mItems.emplace_back(child);
}

void ScrollList::Place(Node& child, int index) const {
    const Vec2 cell =
        IsVertical() ? Vec2(index % PerLine(), index / PerLine()) : Vec2(index / PerLine(), index % PerLine());
    // With 3 a line, index 7 lies in column 1 of row 2; items of 100 by 50 with gaps of 10 put it
    // at (110, -120) from the start.
    child.GetRect().SetAnchoredPosition(mStartPos + cell * Vec2(mItemSize.x + columuSpace, -mItemSize.y - rowSpace));
    child.SetName(std::to_string(index));
}

void ScrollList::SizeContent() {
    RectTransform& rect = mContent->GetRect();
    // Across the lines the content is as large as the view.
    Vec2 size = IsVertical() ? Vec2(viewPort.x, marginTop + marginBottom + RowsHeight(LineCount()))
                             : Vec2(marginLeft + marginRight + ColumnsWidth(LineCount()), viewPort.y);
    size.y += static_cast<float>(AddContentY);
    rect.SetSizeDelta(size);

    // How far the content can scroll. When it shrinks from 1000 to 600 in a view of 400, a
    // position of 500 is drawn back to 200, so the view does not end up past the last line.
    // Horizontal positions run below 0, hence the negated limit.
    const Vec2 range = size - viewPort;
    Vec2 position = rect.AnchoredPosition();
    if (IsVertical() && range.y > 0) position.y = std::min(position.y, range.y);
    if (!IsVertical() && range.x > 0) position.x = std::max(position.x, -range.x);
    rect.SetAnchoredPosition(position);
}

}  // namespace KF::UI
