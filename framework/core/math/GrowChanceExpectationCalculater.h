#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/math/Decimal.h"

namespace KF {

/// A designer's aid: how many tries a chance takes on average, when it starts at MinRate and grows by GrowRate after
/// each failure, up to MaxRate. The rates are filled in as texts.
class GrowChanceExpectationCalculater : public Engine::Component {
public:
    /// Fills the expectation and logs it.
    void CalculateExpectation();

    void ListFields(Engine::Fields& fields) override;

    Decimal GrowRate;
    Decimal MinRate;
    Decimal MaxRate;
    Decimal Expectation;
    uint32_t MaxCaculateTimes = 0;
    std::string SGrowRate;
    std::string SMinRate;
    std::string SMaxRate;
    std::string SExpectation;
};

}  // namespace KF
