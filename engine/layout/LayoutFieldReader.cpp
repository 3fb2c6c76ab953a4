/*
 * Fills a node's or component's fields from the texts of an XML element. Read puts the attributes
 * into a JSON object and hands a reader to the walk, whose requests arrive at the overrides here.
 * These parse a text by the type of the field and leave other JSON values to JsonReader, so values
 * nested in embedded JSON work too. An empty text generally leaves a field as it was. Assets and
 * text keys met on the way are gathered in the layout's content, and field errors leave as
 * AssetErrors with the element's place.
 */
#include "engine/layout/LayoutFieldReader.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// The node whose path under `top` ends with `path`, the nearest level first.
Node* FindByPathEnd(const Node& top, std::string_view path) {
    // A queue makes the search go level by level: top first, then all its children, then theirs.
    std::deque<const Node*> pending{&top};
    for (; !pending.empty(); pending.pop_front()) {
        const Node& node = *pending.front();
        if (Node* found = node.Find(path)) return found;
        for (int i = 0; i < node.ChildCount(); ++i) pending.push_back(&node.Child(i));
    }
    return nullptr;
}

}  // namespace

void LayoutFieldReader::Read(const LayoutElement& element, Node& node, Layout::Content& content,
                             const FieldWalk& walk) {
    Json attributes = Json::object();
    for (const auto& [name, text] : element.attributes) {
        if (text.find("${") != std::string::npos)
            element.Fail(fmt::format("{}: '{}' names an unknown parameter", name, text));
        attributes[name] = text;
    }
    LayoutFieldReader reader(attributes, element, node, content);
    try {
        walk(reader);
    } catch (const FieldError& error) {
        // mFileAtFault is empty unless an asset failed to load, in which case AssetValue has set
        // it.
        element.Fail(error.what(), reader.mFileAtFault);
    }
    // Can only run after the walk, when mAsked is complete. It catches misspelt attributes, which
    // would otherwise have no effect.
    for (const auto& [name, text] : element.attributes) {
        if (!reader.mAsked.contains(name)) element.Fail(fmt::format("{} has no field '{}'", element.tag, name));
    }
}

void LayoutFieldReader::TextKey(std::string_view name, std::string& key) {
    (*this)(name, key);
    // Keeps the element's place with the key, since the dictionary is checked later, without the
    // XML.
    if (!key.empty()) mContent.textKeys.push_back({key, mElement.where});
}

bool LayoutFieldReader::Enter(std::string_view name) {
    if (!JsonReader::Enter(name)) return false;
    // Depth 1 is the element's own attributes. Names inside embedded JSON lie deeper and must not
    // count, or they could hide an unknown attribute of the same name.
    if (Depth() == 1) mAsked.emplace(name);
    return true;
}

std::optional<std::string_view> LayoutFieldReader::CurrentText() const {
    if (!Current().is_string()) return std::nullopt;
    return Trim(Current().get_ref<const std::string&>());
}

void LayoutFieldReader::ParseEmbeddedJson() {
    const auto text = CurrentText();
    if (!text) return;
    try {
        // mEmbedded owns the parsed value for as long as the reader lives, and a deque does not
        // move its earlier values as it grows. An empty text becomes a JSON null.
        ReplaceCurrent(mEmbedded.emplace_back(text->empty() ? Json() : ParseJson(*text)));
    } catch (const FieldError& error) {
        Fail(error.what());
    }
}

void LayoutFieldReader::BeginRecord() {
    ParseEmbeddedJson();
    JsonReader::BeginRecord();
}

void LayoutFieldReader::BeginMap(std::vector<std::string>& keys) {
    ParseEmbeddedJson();
    JsonReader::BeginMap(keys);
}

size_t LayoutFieldReader::BeginList(size_t size) {
    // A list may be written without brackets: "a, b" becomes the array ["a", "b"]. The items stay
    // texts, so in a list of numbers each is parsed later by its own type. A text that starts with
    // "[" is parsed as JSON below.
    if (const auto text = CurrentText(); text && !text->empty() && !text->starts_with('[')) {
        Json& items = mEmbedded.emplace_back(Json::array());
        for (const std::string_view item : Split(*text, ",")) items.push_back(Trim(item));
        ReplaceCurrent(items);
    }
    ParseEmbeddedJson();
    return JsonReader::BeginList(size);
}

bool LayoutFieldReader::Present(bool present) {
    // A value that is not a text gives nullopt, which differs from "", so JsonReader decides about
    // it.
    return CurrentText() != "" && JsonReader::Present(present);
}

void LayoutFieldReader::Value(bool& value) {
    const auto text = CurrentText();
    if (text == "true" || text == "false") {
        value = text == "true";
    } else if (text != "") {
        // Reached by JSON values that are not texts and by words other than true and false.
        JsonReader::Value(value);
    }
}

template <class T>
T LayoutFieldReader::Number(std::string_view text) const {
    const std::optional<T> number = ParseNumber<T>(text);
    // The finite check turns away texts such as "inf" and "nan", should the parser accept them as
    // floating point.
    if (!number || !std::isfinite(*number)) Fail(fmt::format("'{}' is not a number of the right kind", text));
    return *number;
}

template <class T>
void LayoutFieldReader::NumberValue(T& value) {
    const auto text = CurrentText();
    if (!text) return JsonReader::Value(value);
    if (!text->empty()) value = Number<T>(*text);
}

void LayoutFieldReader::Value(int64_t& value) {
    NumberValue(value);
}

void LayoutFieldReader::Value(float& value) {
    NumberValue(value);
}

void LayoutFieldReader::Value(double& value) {
    NumberValue(value);
}

void LayoutFieldReader::Value(std::string& value) {
    JsonReader::Value(value);
    // The XML parser turns a line break inside an attribute into a space, so one is written as a
    // backslash and an n. Each such pair becomes a single character.
    for (size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at)) value.replace(at, 2, "\n");
}

void LayoutFieldReader::EnumValue(int64_t& value, std::string_view names) {
    const auto text = CurrentText();
    // A number is taken as it is, even if no name stands for it.
    if (!text || text->empty() || ParseNumber<int64_t>(*text)) return Value(value);
    int64_t next = 0;
    // Counts as C++ does for an enum. With the names "A B=4 C", A is 0, B is 4 and C is 5, because
    // next is always one more than the last value.
    for (const std::string_view entry : Words(names)) {
        const size_t equals = entry.find('=');
        value = equals == std::string_view::npos ? next : Number<int64_t>(entry.substr(equals + 1));
        if (entry.substr(0, equals) == *text) return;
        next = value + 1;
    }
    Fail(fmt::format("'{}' is not one of: {}", *text, names));
}

void LayoutFieldReader::VectorValue(std::span<float> axes) {
    const auto text = CurrentText();
    if (!text) return JsonReader::VectorValue(axes);
    const std::vector<std::string_view> words = Words(*text);
    // The z of a point in the plane may be left out.
    const bool fits = words.size() <= 1 || words.size() == axes.size() || (words.size() == 2 && axes.size() == 3);
    if (!fits) Fail(fmt::format("'{}' is not {} numbers", *text, axes.size()));
    // "3 4" on three axes sets x and y and keeps the z that the field had. An empty text sets
    // nothing.
    for (size_t i = 0; i < words.size(); ++i) axes[i] = Number<float>(words[i]);
    // One number stands for all axes: "2" gives 2, 2, 2.
    if (words.size() == 1) std::ranges::fill(axes, axes.front());
}

void LayoutFieldReader::ColorValue(Color& color) {
    const auto text = CurrentText();
    if (!text) return JsonReader::ColorValue(color);
    const std::vector<std::string_view> words = Words(*text);
    if (words.empty()) return;

    // A word without "#" is looked up in the theme first. If the theme has no such colour, the
    // word itself goes to Color::Parse.
    const LayoutElement* named = words[0].starts_with('#') ? nullptr : FindInTheme("Color", words[0]);
    const std::string* themed = named ? named->Attribute("value") : nullptr;
    const std::optional<Color> parsed = Color::Parse(themed ? std::string_view(*themed) : words[0]);
    const bool hasAlpha = words.size() == 2 && words[1].ends_with('%');
    if (!parsed || (words.size() > 1 && !hasAlpha)) Fail(fmt::format("'{}' is not a colour", *text));
    // The percentage replaces the colour's alpha: a second word of "50%" gives 0.5.
    color = hasAlpha ? parsed->WithAlpha(Number<float>(words[1].substr(0, words[1].size() - 1)) / 100) : *parsed;
}

void LayoutFieldReader::Reference(Handle<Object>& target, Accepts accepts) {
    const std::string_view path = CurrentText().value_or("");
    if (path.empty()) return;
    Node* node = path == "." ? &mNode : FindByPathEnd(mNode, path);
    // Outwards, so that each copy of a widget finds its own parts.
    for (Node* above = mNode.Parent(); !node && above; above = above->Parent()) node = FindByPathEnd(*above, path);
    // Lets a field name the root itself, after the searches from the node outwards have found
    // nothing.
    if (!node && path == mContent.root->Name()) node = mContent.root.get();
    if (!node) Fail(fmt::format("there is no node '{}'", path));

    // The node itself is preferred if the field accepts one; otherwise the first fitting component
    // in the node's order is taken.
    Object* found = accepts(*node) ? node : nullptr;
    for (int i = 0; !found && i < node->ComponentCount(); ++i) {
        if (accepts(node->ComponentAt(i))) found = &node->ComponentAt(i);
    }
    if (!found) Fail(fmt::format("'{}' has no component of the kind that the field holds", path));
    target = found;
}

void LayoutFieldReader::AssetValue(std::shared_ptr<Asset>& asset, FindAsset find) {
    const std::string_view name = CurrentText().value_or("");
    if (name.empty()) return;
    try {
        asset = find(name);
    } catch (const AssetError& error) {
        // Has to be set before Fail throws, because Read passes it on when it catches the error.
        mFileAtFault = error.File();
        Fail(fmt::format("can not load '{}': {}", name, error.what()));
    } catch (const std::runtime_error& error) {
        Fail(fmt::format("can not load '{}': {}", name, error.what()));
    }
    if (!asset) Fail(fmt::format("there is no '{}'", name));
    // Holds the asset for the layout's lifetime and makes the layout's IsReady and Wait cover it.
    mContent.assets.push_back(asset);
}

}  // namespace Engine
