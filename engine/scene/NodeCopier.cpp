/*
 * Deep-copies a tree in two passes. CopyShape makes the nodes and components and notes which copy
 * belongs to which original; then a FieldTape carries each component's fields across by running
 * ListFields on the original and again on the copy. The second pass needs the finished map,
 * because a reference may lead to any node or component of the tree.
 */
#include "engine/scene/NodeCopier.h"

#include <variant>

#include "engine/fields/Fields.h"

namespace Engine {
namespace {

/// Records the values of one walk over a component's fields, and plays them back into the next.
class FieldTape : public Fields {
public:
    explicit FieldTape(const std::unordered_map<const Object*, Object*>& copies) : mCopies(copies) {}

    // Values are matched by position alone, so both walks must list the same fields in the same
    // order. A different type or a missing value makes Pass throw.
    void Copy(Component& from, Component& to) {
        mValues.clear();
        mNext = 0;
        mPlaying = false;
        from.ListFields(*this);
        mPlaying = true;
        to.ListFields(*this);
    }

    bool IsReading() const override { return mPlaying; }

protected:
    bool Enter(std::string_view /*name*/) override { return true; }
    void EnterItem(size_t /*index*/) override {}
    void Leave() override {}
    void BeginRecord() override {}
    // In playback this returns the source's size: 3 recorded items give 3, whatever the copy's
    // list holds.
    size_t BeginList(size_t size) override { return Pass(size); }
    void BeginMap(std::vector<std::string>& keys) override { Pass(keys); }
    bool Present(bool present) override { return Pass(present); }
    void Value(bool& value) override { Pass(value); }
    void Value(int64_t& value) override { Pass(value); }
    void Value(float& value) override { Pass(value); }
    void Value(double& value) override { Pass(value); }
    void Value(std::string& value) override { Pass(value); }
    void AssetValue(std::shared_ptr<Asset>& asset, FindAsset /*find*/) override { Pass(asset); }

    void Reference(Handle<Object>& target, Accepts /*accepts*/) override {
        Pass(target);
        if (!mPlaying) return;
        // Targets inside the tree are swapped for their copies; null and targets outside it stay
        // as recorded.
        if (const auto copy = mCopies.find(target.Get()); copy != mCopies.end()) target = copy->second;
    }

private:
    template <class T>
    T& Pass(T& value) {
        if (mPlaying) {
            value = std::get<T>(std::move(mValues.at(mNext++)));
        } else {
            // Naming the type stores exactly the alternative that std::get asks for in playback.
            mValues.emplace_back(std::in_place_type<T>, value);
        }
        return value;
    }

    const std::unordered_map<const Object*, Object*>& mCopies;
    std::vector<std::variant<bool, int64_t, size_t, float, double, std::string, std::vector<std::string>,
                             Handle<Object>, std::shared_ptr<Asset>>>
        mValues;
    size_t mNext = 0;
    bool mPlaying = false;
};

}  // namespace

std::unique_ptr<Node> NodeCopier::Copy(const Node& source) {
    auto copy = std::make_unique<Node>(source.Name());
    NodeCopier copier;
    copier.CopyShape(source, *copy);
    FieldTape tape(copier.mCopies);
    for (const auto& [from, to] : copier.mComponents) tape.Copy(*from, *to);
    return copy;
}

void NodeCopier::CopyShape(const Node& source, Node& copy) {
    mCopies[&source] = &copy;
    copy.CopyPlacement(source);
    for (const auto& original : source.mComponents) {
        // The copy is not in the scene, so its fields can be filled before OnCreate is due.
        Component& component = copy.AddComponent(original->mFactory);
        component.SetEnabled(original->IsEnabled());
        mCopies[original.get()] = &component;
        mComponents.emplace_back(original.get(), &component);
    }
    for (const auto& child : source.mChildren) CopyShape(*child, Node::Create(child->Name(), &copy));
}

}  // namespace Engine
