#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A node or component that the code relies on is not in the layout.
class MissingNodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decides which camera draws a node's renderers. A new node takes its parent's.
enum class Layer { Default, UI };
constexpr std::string_view EnumNames(Layer) {
    return "Default UI";
}

enum class Keep { Local, World };

/// A named place in the scene's tree. It owns its children and its components. Pointers and references to either stay
/// valid until the frame ends; anything kept longer is a Handle.
class Node final : public Object {
public:
    static constexpr std::string_view kCloneSuffix = "(Clone)";

    /// A node outside the scene, which never becomes active. For the scene's own, see Create.
    explicit Node(std::string name);
    ~Node() override;

    /// A new, active last child of `parent`, or a new top-level node of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A deep copy under `parent` (null: the top level), named with kCloneSuffix, with the same local placement.
    /// References between the copied nodes and components lead to the copies.
    Node& Clone(Node* parent) const;
    /// Dead at once, with everything under it; freed when the frame ends.
    void Destroy();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top level down, joined by '/'.
    std::string Path() const;
    Layer GetLayer() const { return mLayer; }
    /// For this node and all under it.
    void SetLayer(Layer layer);

    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }
    RectTransform& GetRect() { return mRect; }
    const RectTransform& GetRect() const { return mRect; }

    /// Null at the top level.
    Node* Parent() const { return mParent && !mParent->mIsSceneRoot ? mParent : nullptr; }
    void SetParent(Node* parent, Keep keep = Keep::Local);
    /// A node counts as under itself.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Node& Child(int index) const { return *mChildren.at(index); }
    /// A copy of the list, safe to walk while it changes.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(mParent ? mParent->ChildCount() - 1 : 0); }

    /// By a path of children's names ("Top/Gold/Text"), active or not; null when there is none.
    Node* Find(std::string_view path) const;
    /// As Find, for a node that must be there.
    Node& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        return At(path).Require<T>();
    }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&Component::Make<T>));
    }
    Component& AddComponent(Component::Factory factory);
    int ComponentCount() const { return static_cast<int>(mComponents.size()); }
    Component& ComponentAt(int index) const { return *mComponents.at(index); }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        T* component = GetComponent<T>();
        if (!component) FailWithout(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    /// On this node or the nearest above it.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !mParent ? component : mParent->GetComponentInParent<T>();
    }
    /// On this node and under it, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Component;
    friend class NodeCopier;
    friend class RectTransform;
    friend class Scene;

    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& into) const;
    [[noreturn]] void FailWithout(const std::type_info& component) const;

    /// Takes a node as the last child of `parent` (null: the top level), without waking it.
    static Node& Attach(std::unique_ptr<Node> node, Node* parent);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Component> Release(const Component& component);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void ExpireTree();
    void CopyPlacement(const Node& source);
    void RectChanged();
    void Notify(void (Component::*hook)());

    std::string mName;
    Node* mParent = nullptr;
    Transform mTransform{*this};
    RectTransform mRect{*this};
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Layer mLayer = Layer::Default;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mIsSceneRoot = false;
    bool mDying = false;
};

}  // namespace Engine
