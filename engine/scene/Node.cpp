/*
 * Keeps the tree of nodes and tells components when their place or state in it changes. Attach and
 * Detach only move ownership and the parent link. RefreshActive then works out the cached active
 * flag downwards and runs the hooks that follow from it, so code that links a node into the tree
 * calls it once layer and placement are final. Destroy hands the detached tree to the scene
 * instead of freeing it, which keeps pointers usable while hooks are still on the stack. Hooks may
 * change the tree again, so walks that call them use a list taken beforehand or an index.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"
#include "engine/scene/NodeCopier.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Moves the pointer out before erasing its slot, so the item survives and the others keep their
// order. Null when the item is not in the list.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    if (place == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

Node::Node(std::string name) : mName(std::move(name)) {}

Node::~Node() = default;

// Under a parent outside the scene the new node stays inactive, which NodeCopier relies on to
// build a tree without waking it.
Node& Node::Create(std::string name, Node* parent) {
    Node& node = Attach(std::make_unique<Node>(std::move(name)), parent);
    node.mLayer = node.mParent->mLayer;
    node.RefreshActive();
    return node;
}

Node& Node::Clone(Node* parent) const {
    Node& copy = Attach(NodeCopier::Copy(*this), parent);
    copy.mName += kCloneSuffix;
    // Under a UI parent the whole copy becomes UI; under a Default one each copied node keeps its
    // source's layer.
    if (copy.mParent->mLayer != Layer::Default) copy.SetLayer(copy.mParent->mLayer);
    copy.RefreshActive();
    return copy;
}

void Node::Destroy() {
    // The exchange comes last, so mDying is set only on a node that can really go. The scene's
    // root has no parent and stays; a second call from a hook of the first ends here.
    if (!IsAlive() || !mParent || std::exchange(mDying, true)) return;
    // With mDying set the tree counts as inactive, so components are disabled before they are torn
    // down.
    RefreshActive();
    for (Component* component : ComponentsInTree(true)) component->TearDown();
    ExpireTree();
    // Fetched now because Detach clears mParent.
    Node& parent = *mParent;
    Scene::Current().Bury(Detach());
    // RefreshActive told the parent while this node was still in its list; this time the node is
    // gone from it.
    parent.Notify(&Component::OnChildrenChanged);
}

void Node::ExpireTree() {
    Expire();
    for (const auto& component : mComponents) component->Expire();
    for (const auto& child : mChildren) child->ExpireTree();
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + mName : mName;
}

void Node::SetLayer(Layer layer) {
    mLayer = layer;
    for (const auto& child : mChildren) child->SetLayer(layer);
    if (mActiveInHierarchy) Revision::TouchStructure();
}

void Node::SetActive(bool active) {
    if (std::exchange(mActiveSelf, active) != active) RefreshActive();
}

// The list is complete before the first hook runs, and creation has a pass of its own, so an
// OnEnable can rely on every component in the list having had its chance at OnCreate.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->SyncRunning();
    if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = mActiveSelf && !mDying && mParent && mParent->mActiveInHierarchy;
    // The nodes below depend on this flag and their own state, so when it stays the same the walk
    // need not go deeper.
    if (std::exchange(mActiveInHierarchy, active) == active) return;
    Revision::TouchStructure();
    for (const auto& component : mComponents) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : mChildren) child->SpreadActive(affected);
}

Node& Node::Attach(std::unique_ptr<Node> node, Node* parent) {
    if (!parent) parent = &Scene::Current().Root();
    if (!parent->IsAlive()) throw NullHandleError();
    node->mParent = parent;
    Node& child = *parent->mChildren.emplace_back(std::move(node));
    // The world placement and the rectangle both depend on the parent, so they are brought up to
    // date before anyone can read them.
    child.mTransform.InvalidateWorld();
    child.mRect.Refresh();
    if (parent->mActiveInHierarchy) Revision::TouchStructure();
    return child;
}

// Needs a parent. The caller owns the result, and dropping it would free the whole tree.
std::unique_ptr<Node> Node::Detach() {
    return TakeOut(std::exchange(mParent, nullptr)->mChildren, *this);
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!IsAlive() || mDying || !mParent || parent == Parent()) return;
    // Checked before Detach: if Attach threw instead, the detached node would be destroyed along
    // with its pointer.
    if (parent && !parent->IsAlive()) throw NullHandleError();
    // A node under itself would own itself and be cut off from the scene. IsUnder also catches the
    // node being its own parent.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(fmt::format("'{}' can not go under itself.", Path()));

    // Read while the old parent is still linked, since the world values come from the whole chain
    // above.
    const Vec3 position = mTransform.Position();
    const Quat rotation = mTransform.Rotation();
    const Vec3 scale = mTransform.WorldScale();
    Node& oldParent = *mParent;
    Attach(Detach(), parent);
    if (keep == Keep::World) {
        mTransform.SetPosition(position);
        mTransform.SetRotation(rotation);
        mTransform.SetWorldScale(scale);
    }

    // Runs after the placement is restored, so hooks woken by the move see the final position. It
    // also notifies the new parent; the old one is told next.
    RefreshActive();
    oldParent.Notify(&Component::OnChildrenChanged);
    for (Component* component : ComponentsInTree(false)) {
        if (component->mRunning) Guarded([&] { component->OnParentChanged(); });
    }
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsUnder(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!mParent) return 0;
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index is the place after the move. With A B C D, moving A to 2 first leaves B C D and then
// gives B C A D. Out of range values are clamped: here -1 means 0 and 99 means 3.
void Node::SetSiblingIndex(int index) {
    if (!mParent) return;
    index = std::clamp(index, 0, mParent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto& siblings = mParent->mChildren;
    std::unique_ptr<Node> self = TakeOut(siblings, *this);
    siblings.insert(siblings.begin() + index, std::move(self));
    Revision::TouchStructure();
    mParent->Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash)) continue;
        // When a child of the right name lacks the rest of the path, the search goes on to its
        // next sibling of that name. For "Top/Gold/Text" the child "Top" is asked for "Gold/Text".
        if (Node* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw MissingNodeError(fmt::format("'{}' has no node '{}'.", Path(), path));
    return *node;
}

Component& Node::AddComponent(Component::Factory factory) {
    if (!IsAlive()) throw NullHandleError();
    Component& component = *mComponents.emplace_back(factory());
    // Set before the hooks run, as they may call GetNode. The factory is kept so that NodeCopier
    // can make another component of the same class.
    component.mNode = this;
    component.mFactory = factory;
    component.CreateIfDue();
    component.SyncRunning();
    return component;
}

std::unique_ptr<Component> Node::Release(const Component& component) {
    return TakeOut(mComponents, component);
}

std::vector<Component*> Node::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(includeInactive, components);
    return components;
}

// Without includeInactive, children that are switched off are skipped with all below them. The
// starting node's own state is not looked at, so an inactive one still gives its components.
void Node::CollectComponents(bool includeInactive, std::vector<Component*>& into) const {
    for (const auto& component : mComponents) into.push_back(component.get());
    for (const auto& child : mChildren) {
        if (includeInactive || child->mActiveSelf) child->CollectComponents(includeInactive, into);
    }
}

void Node::FailWithout(const std::type_info& component) const {
    throw MissingNodeError(fmt::format("'{}' has no {}.", Path(), TypeName(component)));
}

void Node::CopyPlacement(const Node& source) {
    mLayer = source.mLayer;
    mActiveSelf = source.mActiveSelf;
    mTransform.mOffset = source.mTransform.mOffset;
    mTransform.mRotation = source.mTransform.mRotation;
    mTransform.mScale = source.mTransform.mScale;
    mRect.mAnchorMin = source.mRect.mAnchorMin;
    mRect.mAnchorMax = source.mRect.mAnchorMax;
    mRect.mPivot = source.mRect.mPivot;
    // Last, because the setter recomputes the rectangle from the anchors and pivot set above.
    mRect.SetSizeDelta(source.mRect.mSizeDelta);
}

void Node::RectChanged() {
    if (mActiveInHierarchy) Revision::TouchPicture();
    Notify(&Component::OnRectChanged);
    // A resized child counts as a change for the parent too, though no child came or went.
    if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

void Node::Notify(void (Component::*hook)()) {
    // By index: a hook may add or remove components.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        // The reference outlives a growing vector, which holds only pointers. The size is read
        // again each round, so components added by a hook are reached as well.
        Component& component = *mComponents[i];
        if (component.mRunning) Guarded([&] { (component.*hook)(); });
    }
}

}  // namespace Engine
