/*
 * Follows a walk over fields through a parsed document, with a path whose last step is the value
 * being read. The Value overloads check the kind of that value through Expect before they assign,
 * so a null inside the document leaves the field alone. Numbers beyond a field's range fail, or
 * are pulled in and noted when the read mends.
 */
#include "engine/fields/JsonReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

bool JsonReader::Enter(std::string_view name) {
    // A value that is not an object has no members to find. False adds no step to the path, so
    // Leave belongs only after true.
    if (!Current().is_object()) return false;
    for (const auto& [key, value] : Current().get_ref<const Json::object_t&>()) {
        if (key != name) continue;
        // Taken before the step is added, so only members of the outermost value count. One that
        // holds null counts too.
        mFoundRecordMember |= Depth() == 0;
        mPath.push_back({&value, key});
        return true;
    }
    return false;
}

void JsonReader::EnterItem(size_t index) {
    // The index must be below what BeginList returned, as this access has no bounds check. It also
    // serves as the step's name in messages.
    mPath.push_back({&Current()[index], std::to_string(index)});
}

void JsonReader::BeginRecord() {
    // Maps and lists do not set this, so an empty one at the top is not taken for a foreign
    // object.
    mIsRecord |= Depth() == 0;
    Expect(Current().is_object(), "an object");
}

size_t JsonReader::BeginList(size_t /*size*/) {
    return Expect(Current().is_array(), "a list") ? Current().size() : 0;
}

void JsonReader::BeginMap(std::vector<std::string>& keys) {
    // Cleared first, so a null gives no keys rather than the caller's old ones.
    keys.clear();
    if (!Expect(Current().is_object(), "an object")) return;
    for (const auto& member : Current().get_ref<const Json::object_t&>()) keys.push_back(member.first);
}

bool JsonReader::Present(bool /*present*/) {
    return !Current().is_null();
}

void JsonReader::Value(bool& value) {
    if (Expect(Current().is_boolean(), "true or false")) value = Current().get<bool>();
}

void JsonReader::Value(int64_t& value) {
    const Json& json = Current();
    if (!Expect(json.is_number(), "a whole number")) return;
    bool isBeyond = json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>());
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // 3.0 is accepted as 3, while 3.5 fails.
        Expect(number == std::trunc(number), "a whole number");
        // 2^63 is one more than the largest int64_t, and converting a double of that size would be
        // undefined.
        isBeyond = std::abs(number) >= 0x1p63;
    }
    if (!isBeyond) {
        value = json.get<int64_t>();
        return;
    }
    if (!Mends()) Fail("the number is out of range");
    // An integer that does not fit is unsigned and so positive. The parser stores whole numbers
    // below -2^63 as floats, so only those can be negative here.
    const bool isNegative = json.is_number_float() && json.get<double>() < 0;
    value = isNegative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    Mend(Located(fmt::format("{} is beyond what the field holds, so it is {}", json.dump(), value)));
}

void JsonReader::Value(float& value) {
    // Starts from the field's own value, so that a null, which the double overload skips, narrows
    // back to the same finite float.
    double wide = value;
    Value(wide);
    if (const std::optional<float> narrow = NarrowToFloat(wide)) {
        value = *narrow;
        return;
    }
    if (!Mends()) Fail("the number is out of range");
    // Keeps the sign: 1e39 becomes the largest float and -1e39 its negative.
    value = std::copysign(std::numeric_limits<float>::max(), wide);
    Mend(Located(fmt::format("{} is beyond what the field holds, so it is {}", wide, value)));
}

void JsonReader::Value(double& value) {
    if (Expect(Current().is_number(), "a number")) value = Current().get<double>();
}

void JsonReader::Value(std::string& value) {
    if (Expect(Current().is_string(), "a text")) value = Current().get<std::string>();
}

bool JsonReader::Expect(bool matches, std::string_view what) const {
    if (!matches && (!Current().is_null() || Depth() == 0)) Fail(fmt::format("{} was expected", what));
    return matches;
}

std::string JsonReader::Located(std::string_view problem) const {
    std::string where;
    // Starts at 1 because the document itself has no name. A problem in the third entry of "items"
    // is reported as "items.2: ...".
    for (size_t i = 1; i < mPath.size(); ++i) where += (i > 1 ? "." : "") + mPath[i].name;
    return where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem);
}

}  // namespace Engine
