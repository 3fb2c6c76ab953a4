#pragma once

#include <string>

/// Big numbers as a whole number and a unit: K to S, then AA, AB and so on.
namespace KF::DoubleConvert {

/// A number whose text (grouped when `isN0`) is shorter than `curLength` is left as it is. `cutLength` keeps that many
/// more digits before the unit.
std::string ToFormat(double value, int curLength, bool isFloor, int cutLength, bool isN0);
/// 1500 is "2K".
std::string ToMString(double value);

}  // namespace KF::DoubleConvert
