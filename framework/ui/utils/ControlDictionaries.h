/*
 * Holds nodes that are filled in through the listed fields and read by index or by name. Both
 * controls give their content out read-only, and the dictionary stores its lists in the same type
 * as the array control. The map aliases do the same for buttons, images and texts.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace KF {

using KFButtonDictionary = Engine::OrderedMap<std::string, Engine::Handle<Engine::Button>>;
using KFImageDictionary = Engine::OrderedMap<std::string, Engine::Handle<Engine::Image>>;
using KFTextDictionary = Engine::OrderedMap<std::string, Engine::Handle<Engine::Text>>;

/// A list of nodes that a layout fills.
class KFArrayControl : public Engine::Component {
public:
    using Nodes = std::vector<Engine::Handle<Engine::Node>>;

    KFArrayControl() = default;
    explicit KFArrayControl(Nodes nodes) : mValue(std::move(nodes)) {}

    const Nodes& Value() const { return mValue; }
    // Throws std::out_of_range for an index past the end, and for a negative one, which turns into
    // a huge unsigned number.
    Engine::Node& operator[](int index) const { return *mValue.at(index); }
    int Count() const { return static_cast<int>(mValue.size()); }

    void ListFields(Engine::Fields& fields) override;

private:
    Nodes mValue;
};

/// Named lists of nodes that a layout fills.
class KFDictionaryControl : public Engine::Component {
public:
    using TransformStorage = KFArrayControl::Nodes;
    using StringTransformArrayDictionary = Engine::OrderedMap<std::string, TransformStorage>;

    /// Throws std::out_of_range for a key that is not there.
    const TransformStorage& operator[](std::string_view key) const { return m_Value.at(key); }
    int Count() const { return static_cast<int>(m_Value.size()); }
    // A key that is not there counts as an empty list, where the subscript would throw.
    int ListCount(std::string_view key) const { return ContainsKey(key) ? static_cast<int>((*this)[key].size()) : 0; }
    bool ContainsKey(std::string_view key) const { return m_Value.contains(key); }

    void ListFields(Engine::Fields& fields) override;

private:
    StringTransformArrayDictionary m_Value;
};

}  // namespace KF
