#pragma once

#include <string_view>

namespace KF {

/// The form in which tables, configurations and dictionaries are read.
enum class KFLoadType { Text, Bytes, OnlyTextInEditor, Json };
constexpr std::string_view EnumNames(KFLoadType) {
    return "Text Bytes OnlyTextInEditor Json";
}

}  // namespace KF
