/*
 * Pairs a device with a quality level and lists both to the field reader under fixed keys.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/fields/Fields.h"

namespace KF {

enum class QualityLevelType : uint8_t { Fastest, Fast, Simple, Good, Beautiful, Fantastic };
// The names must follow the order of the enumerators, so extend both together. The unnamed
// parameter only selects the overload for this enum.
constexpr std::string_view EnumNames(QualityLevelType) {
    return "Fastest Fast Simple Good Beautiful Fantastic";
}

/// The quality that suits one model of device.
struct DeviceModel {
    std::string DeviceName;
    std::string ModelName;
    QualityLevelType QualityLevel = QualityLevelType::Fastest;

    void ListFields(Engine::Fields& fields) {
        fields("m_DeviceName", DeviceName);
        fields("m_ModelName", ModelName);
        fields("m_QualityLevel", QualityLevel);
    }
};

}  // namespace KF
