#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/math/KFMath.h"

/// Small numeric helpers, and amounts as text with the units K, M, B, T, P, E, Z, Y and S for the powers of 1000.
namespace KF::MathUtils {

constexpr std::string_view m_showUnit = "KMBTPEZYS";

using KFMath::Distance;

int GetRandNumber(int iMin, int iMax);
/// Throws std::out_of_range when there is no element.
int GetMaxValue(std::span<const int> a);
/// `defaultMinValue` when there is no element.
int GetMinValue(std::span<const int> a, int defaultMinValue);

/// Keeps the first `digit` groups of three and names the rest by a unit: 1234567 with 2 and ',' is "1,234K".
std::string GetFormattedData(double value, int digit, char mark);
std::string GetFormattedData(std::string_view value, int digit, char mark);
/// The whole part in plain digits, never in exponent form.
std::string ScientificNotation(double value);
std::string ScientificNotationByString(std::string_view value);
/// Reads a number that may end in a unit; not-a-number when it is none.
double ScientificNotation(std::string_view value);
/// The same, but throws a FormatError.
double UnitToDouble(std::string_view valueStr);
/// With `digit` (1 to 3) decimals where they are needed: 1500 with 2 is "1.50K".
std::string DoubleToUnit(float value, int digit);
std::string StringToUnit(std::string_view value, int digit);
double CentToDollar(int64_t cent);
std::string CentToDollarString(int64_t cent);

}  // namespace KF::MathUtils
