#pragma once

#include <deque>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/fields/JsonReader.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"

namespace Engine {

/// Fills fields from an element's attributes: a JSON object of texts, each parsed as the type that its field asks for.
class LayoutFieldReader : public JsonReader {
public:
    /// References are looked for from `node`. Fails for an attribute that `walk` does not ask for.
    static void Read(const LayoutElement& element, Node& node, Layout::Content& content, const FieldWalk& walk);

    void TextKey(std::string_view name, std::string& key) override;

private:
    LayoutFieldReader(const Json& attributes, const LayoutElement& element, Node& node, Layout::Content& content)
        : JsonReader(attributes, JsonStyle::Utility), mElement(element), mNode(node), mContent(content) {}

    bool Enter(std::string_view name) override;
    void BeginRecord() override;
    size_t BeginList(size_t size) override;
    void BeginMap(std::vector<std::string>& keys) override;
    bool Present(bool present) override;
    void Value(bool& value) override;
    void Value(int64_t& value) override;
    void Value(float& value) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    void EnumValue(int64_t& value, std::string_view names) override;
    void VectorValue(std::span<float> axes) override;
    void ColorValue(Color& color) override;
    void Reference(Handle<Object>& target, Accepts accepts) override;
    void AssetValue(std::shared_ptr<Asset>& asset, FindAsset find) override;

    /// The current value when it is a text.
    std::optional<std::string_view> CurrentText() const;
    template <class T>
    T Number(std::string_view text) const;
    template <class T>
    void NumberValue(T& value);
    void ParseEmbeddedJson();

    const LayoutElement& mElement;
    Node& mNode;
    Layout::Content& mContent;
    std::set<std::string, std::less<>> mAsked;
    std::deque<Json> mEmbedded;
    /// Of an asset that could not be loaded.
    std::string mFileAtFault;
};

}  // namespace Engine
