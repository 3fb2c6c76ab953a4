/*
 * Writes fields into a JSON document and reads them back by handing a walk either a JsonWriter,
 * which builds the document in place, or a JsonReader. The text functions wrap the document ones:
 * ParseJson bounds the nesting before the parser runs and turns its errors into FieldErrors, and
 * DumpJson makes the text. WidenFloat and NarrowToFloat carry floats through JSON's doubles
 * without changing their digits.
 */
#include "engine/fields/Json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/fields/JsonReader.h"

namespace Engine {
namespace {

constexpr int kMaxJsonDepth = 64;

class JsonWriter : public Fields {
public:
    JsonWriter(Json& document, JsonStyle style) : mPath{&document}, mStyle(style) {}

    bool IsReading() const override { return false; }

protected:
    bool IsMapper() const override { return mStyle == JsonStyle::Mapper; }
    bool Enter(std::string_view name) override {
        // A new key starts as null, which stays if nothing is written before Leave. A name entered
        // twice reuses the same value.
        mPath.push_back(&Current()[std::string(name)]);
        return true;
    }
    // Items are appended whatever their index, so they must be entered in order.
    void EnterItem(size_t /*index*/) override { mPath.push_back(&Current().emplace_back()); }
    void Leave() override { mPath.pop_back(); }
    void BeginRecord() override { Current() = Json::object(); }
    size_t BeginList(size_t size) override {
        // Set even for an empty list, which would otherwise stay null.
        Current() = Json::array();
        return size;
    }
    void BeginMap(std::vector<std::string>& /*keys*/) override { BeginRecord(); }
    // In the Utility style an absent value still counts as present, so its empty value gets
    // written. In the Mapper style the answer is false and the null made by Enter or EnterItem
    // remains.
    bool Present(bool present) override { return present || !IsMapper(); }
    void Value(bool& value) override { Current() = value; }
    void Value(int64_t& value) override { Current() = value; }
    void Value(float& value) override { Current() = WidenFloat(value); }
    void Value(double& value) override { Current() = value; }
    void Value(std::string& value) override { Current() = value; }

private:
    Json& Current() { return *mPath.back(); }

    // The value being written is last, below it those that contain it. Adding a sibling can move
    // its neighbours in memory, so a child must be left before its parent gains another.
    std::vector<Json*> mPath;
    JsonStyle mStyle;
};

// Copying and writing a document recurse, so its depth is bounded before it is built.
void CheckJsonDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // The count is raised before the comparison, so 64 open brackets pass and the 65th
            // throws.
            if (++depth > kMaxJsonDepth) throw FieldError("the JSON is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckJsonDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw FieldError(fmt::format("the JSON is malformed at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw FieldError("the JSON holds a number that is out of range");
    }
}

std::string DumpJson(const Json& json) {
    // The default error handler would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double WidenFloat(float value) {
    // A plain conversion of 0.1f gives 0.10000000149011612. Formatting the float gives its
    // shortest digits, "0.1", and parsing those gives the double 0.1.
    return ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

std::optional<float> NarrowToFloat(double value) {
    // Up to half a step beyond the largest float still rounds to it.
    const double beyond =
        std::numeric_limits<float>::max() + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 25);
    // The largest float is 2^128 - 2^104 and half its step is 2^103, so the limit is 2^128 -
    // 2^103. A value exactly there would round up to infinity, hence the strict comparison. Its
    // negated form also turns NaN away.
    if (!(std::abs(value) < beyond)) return std::nullopt;
    return static_cast<float>(value);
}

Json WriteJson(const FieldWalk& walk, JsonStyle style) {
    Json document;
    JsonWriter writer(document, style);
    walk(writer);
    return document;
}

std::string WriteJsonText(const FieldWalk& walk, JsonStyle style) {
    return DumpJson(WriteJson(walk, style));
}

void ReadJson(const Json& json, const FieldWalk& walk, JsonStyle style, FieldMends* mends) {
    JsonReader reader(json, style, mends);
    walk(reader);
    // A mending read takes a record's members one by one, so a foreign object would otherwise pass as a blank record.
    if (mends && reader.IsMemberless()) throw FieldError("the object holds none of the record's members");
}

void ReadJsonText(std::string_view text, const FieldWalk& walk, JsonStyle style, FieldMends* mends) {
    // The reader keeps pointers into the document, and this temporary lives until ReadJson
    // returns.
    ReadJson(ParseJson(text), walk, style, mends);
}

}  // namespace Engine
