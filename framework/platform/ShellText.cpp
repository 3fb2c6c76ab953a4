/*
 * Spells booleans as capitalised words and parameter maps as JSON in the Mapper style.
 */
#include "framework/platform/ShellText.h"

#include "engine/fields/Json.h"

namespace KF {

using namespace Engine;

std::string ShellText::FromBool(bool value) {
    return value ? "True" : "False";
}

std::string ShellText::FromParams(const ParamMap& params) {
    return ToJson(params, JsonStyle::Mapper);
}

}  // namespace KF
