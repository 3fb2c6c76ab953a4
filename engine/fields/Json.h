#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/fields/Fields.h"

namespace Engine {

using Json = nlohmann::ordered_json;

enum class JsonStyle {
    /// The JSON utility: private fields too, and what is absent is written as its empty value.
    Utility,
    /// The object mapper: properties instead of private fields, and what is absent is written as null.
    Mapper,
};

/// Throws a FieldError for text that is malformed or nested too deeply.
Json ParseJson(std::string_view text);
/// On one line. Bytes that are not UTF-8 are replaced rather than refused.
std::string DumpJson(const Json& json);
/// The double that is written with the same digits as the float.
double WidenFloat(float value);
/// The nearest float, or none beyond the float's range. The largest float, as WidenFloat writes it, is in range.
std::optional<float> NarrowToFloat(double value);

/// What a mending read put right, one line for each field: where it is and what was wrong with it.
using FieldMends = std::vector<std::string>;

using FieldWalk = std::function<void(Fields&)>;
Json WriteJson(const FieldWalk& walk, JsonStyle style);
std::string WriteJsonText(const FieldWalk& walk, JsonStyle style);
/// Given `mends`, the read mends rather than fails, and notes each mend there. It still fails when the document is
/// not the kind of value that `walk` reads, or is a record that holds none of its members.
void ReadJson(const Json& json, const FieldWalk& walk, JsonStyle style, FieldMends* mends = nullptr);
void ReadJsonText(std::string_view text, const FieldWalk& walk, JsonStyle style, FieldMends* mends = nullptr);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Utility) {
    return WriteJsonText([&](Fields& fields) { fields.Visit(const_cast<T&>(value)); }, style);
}

/// Members that the text lacks keep their values, and keys without a member are skipped. Throws a FieldError that
/// names the member when the text is malformed or a value is of the wrong type.
template <class T>
void FromJsonOverwrite(std::string_view text, T& value, JsonStyle style = JsonStyle::Utility) {
    ReadJsonText(
        text, [&](Fields& fields) { fields.Visit(value); }, style);
}

/// As FromJsonOverwrite, but one damaged member costs only that member: it keeps its value, and a number beyond its
/// range is pulled in (see Fields). Throws a FieldError only when the text is malformed, is not an object, or holds
/// no member of the record; what was mended is given back.
template <class T>
FieldMends MendFromJson(std::string_view text, T& value, JsonStyle style = JsonStyle::Utility) {
    FieldMends mends;
    ReadJsonText(
        text, [&](Fields& fields) { fields.Visit(value); }, style, &mends);
    return mends;
}

template <class T>
T FromJson(std::string_view text, JsonStyle style = JsonStyle::Utility) {
    T value{};
    FromJsonOverwrite(text, value, style);
    return value;
}

}  // namespace Engine
