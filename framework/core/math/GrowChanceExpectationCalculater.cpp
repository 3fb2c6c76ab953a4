/*
 * Sums, over the tries, the number of a try times the chance that it is the first to succeed. The
 * rates are read from their texts into decimals, and the result is kept both as a decimal and as
 * text. Field listing also carries the decimals as text.
 */
#include "framework/core/math/GrowChanceExpectationCalculater.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"

using namespace Engine;

namespace KF {
namespace {

bool ReadRate(std::string_view text, Decimal& rate) {
    const std::optional<Decimal> parsed = Decimal::TryParse(text);
    rate = parsed.value_or(Decimal());
    return parsed.has_value();
}

void ListDecimal(Fields& fields, std::string_view name, Decimal& value) {
    std::string text = value.ToString();
    fields(name, text);
    if (!ReadRate(text, value)) throw FieldError(fmt::format("{} is not a decimal number.", name));
}

}  // namespace

ENGINE_COMPONENT(GrowChanceExpectationCalculater);

void GrowChanceExpectationCalculater::CalculateExpectation() {
    // Reading stops at the first unreadable text, which leaves that rate at zero and the
    // expectation as it was.
    if (!ReadRate(SGrowRate, GrowRate) || !ReadRate(SMinRate, MinRate) || !ReadRate(SMaxRate, MaxRate)) return;
    const Decimal certain(1);
    // A rate above 1 would make the chance of failure below negative.
    MaxRate = std::min(MaxRate, certain);

    Expectation = Decimal();
    // The chance that all earlier tries failed. It becomes zero after a try with rate 1, which
    // ends the loop; otherwise MaxCaculateTimes bounds the sum.
    Decimal allFailed = certain;
    for (uint32_t failures = 0; failures < MaxCaculateTimes && allFailed != Decimal(); ++failures) {
        const Decimal rate = std::min(MinRate + GrowRate * Decimal(failures), MaxRate);
        // With MinRate and GrowRate 0.5 and MaxRate 1, the tries add 1 * 0.5 and 2 * 0.5, giving
        // 1.5.
        Expectation = Expectation + Decimal(failures + 1) * (rate * allFailed);
        allFailed = allFailed * (certain - rate);
    }
    SExpectation = Expectation.ToString();
    Log::Info("期望次数:{}", SExpectation);
    // Division by a zero Decimal throws, so a zero expectation is logged as zero.
    Log::Info("期望概率:{}", (Expectation == Decimal() ? Decimal() : certain / Expectation).ToString());
}

void GrowChanceExpectationCalculater::ListFields(Fields& fields) {
    Component::ListFields(fields);
    ListDecimal(fields, "GrowRate", GrowRate);
    ListDecimal(fields, "MinRate", MinRate);
    ListDecimal(fields, "MaxRate", MaxRate);
    ListDecimal(fields, "Expectation", Expectation);
    fields("MaxCaculateTimes", MaxCaculateTimes);
    fields("SGrowRate", SGrowRate);
    fields("SMinRate", SMinRate);
    fields("SMaxRate", SMaxRate);
    fields("SExpectation", SExpectation);
}

}  // namespace KF
