#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Device.h"
#include "framework/core/records/DeviceModel.h"

namespace KF::Main {

/// Which quality suits which model of device.
class DeviceModelConfig {
public:
    /// That of the first record for this device's model; Fastest when there is none.
    QualityLevelType GetDefaultQualityLevel() const {
        const auto match = std::ranges::find(m_DeviceModels, Engine::Device().model, &DeviceModel::ModelName);
        return match != m_DeviceModels.end() ? match->QualityLevel : QualityLevelType::Fastest;
    }

    const std::vector<DeviceModel>& GetDeviceModels() const { return m_DeviceModels; }
    DeviceModel& NewDeviceModel() { return m_DeviceModels.emplace_back(); }
    void RemoveDeviceModelAt(size_t index) {
        if (index >= m_DeviceModels.size()) throw std::out_of_range("There is no device model at that index.");
        m_DeviceModels.erase(m_DeviceModels.begin() + static_cast<ptrdiff_t>(index));
    }

    void ListFields(Engine::Fields& fields) { fields("m_DeviceModels", m_DeviceModels); }

private:
    std::vector<DeviceModel> m_DeviceModels;
};

}  // namespace KF::Main
