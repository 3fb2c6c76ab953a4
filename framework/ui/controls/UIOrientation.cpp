/*
 * Copies placements from template nodes to the live nodes of the same path. OnCreate fills the
 * path maps, which the switches then read. A switch of orientation copies position, scale,
 * rotation and size and then runs the callback; a switch of hand copies positions alone, from the
 * template of the current orientation, and runs no callback.
 */
#include "framework/ui/controls/UIOrientation.h"

#include "engine/core/Device.h"
#include "engine/scene/Node.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(UIOrientation);

Routine UIOrientation::OnLandscape() {
    co_await FixedStep();
    DoLandscape();
}

Routine UIOrientation::OnPortrait() {
    co_await FixedStep();
    DoPortrait();
}

void UIOrientation::CheckOrientation() {
    // A square screen counts as portrait.
    mOrientation = Screen::Width() > Screen::Height() ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

void UIOrientation::DoCallback() const {
    // A copy, since the callback may replace itself.
    if (const std::function<void()> callback = mCallback) callback();
}

void UIOrientation::OnCreate() {
    ReadTemplate(PORTRAIT, mPortraitDic);
    ReadTemplate(LANDSCAPE, mLandscapeDic);
}

void UIOrientation::OnEnable() {
    CheckOrientation();
    SwitchTo(mOrientation);
}

void UIOrientation::Collect(Node& node, const std::string& path, NodesByPath& into) {
    std::string key;
    // The template's root adds nothing to the path, so that PORTRAIT/Panel/Icon gets the key
    // Panel/Icon, which also fits the live node. Of two nodes with the same path, the first is
    // kept.
    if (node.Name() != PORTRAIT && node.Name() != LANDSCAPE) {
        key = path.empty() ? node.Name() : path + "/" + node.Name();
        if (!into.contains(key)) into[key] = node;
    }
    for (Node* child : node.Children()) Collect(*child, key, into);
}

void UIOrientation::ReadTemplate(std::string_view name, NodesByPath& into) {
    if (Node* root = GetNode().Find(name)) Collect(*root, {}, into);
    for (const auto& [path, model] : into) {
        if (Node* live = GetNode().Find(path)) mContentsDic[path] = live;
    }
}

const UIOrientation::NodesByPath& UIOrientation::CurrentTemplate() const {
    return mOrientation == Orientation::LANDSCAPE ? mLandscapeDic : mPortraitDic;
}

Node* UIOrientation::LiveNode(std::string_view path) const {
    const auto live = mContentsDic.find(path);
    return live != mContentsDic.end() ? live->second.Get() : nullptr;
}

void UIOrientation::SwitchTo(Orientation orientation) {
    mOrientation = orientation;
    for (const auto& [path, model] : CurrentTemplate()) {
        Node* live = LiveNode(path);
        // Either node may have been destroyed since the maps were filled, and a template path may
        // have no live node at all.
        if (!model || !live) continue;
        live->GetTransform().SetPosition(model->GetTransform().Position());
        live->GetTransform().SetLocalScale(model->GetTransform().LocalScale());
        live->GetTransform().SetRotation(model->GetTransform().Rotation());
        live->GetRect().SetSizeDelta(model->GetRect().SizeDelta());
    }
    DoCallback();
}

void UIOrientation::SwitchTo(LeftRightHand hand) {
    mLeftRightHand = hand;
    const std::string_view side = hand == LeftRightHand::Left ? LEFT : RIGHT;
    for (const auto& [path, model] : CurrentTemplate()) {
        // The side's own node is skipped, as cutting off the name and slash would reach past its
        // end. LEFT/Button places the live node Button, provided that a template also lists the
        // path Button, since mContentsDic is filled from template paths.
        if (!model || !path.starts_with(side) || path == side) continue;
        if (Node* live = LiveNode(path.substr(side.size() + 1))) {
            live->GetTransform().SetPosition(model->GetTransform().Position());
        }
    }
}

}  // namespace KF
