/*
 * Checks amount formatting, weighted random picks, colour packing and the expected number of
 * tries. Amounts are compared as exact texts, since rounding, cutting and the choice of unit
 * differ between the helpers. Random picks are judged by their share over many draws, and the
 * calculator through text fields that are set before each calculation.
 */
#include "engine/scene/Node.h"
#include "framework/core/math/ColorUtils.h"
#include "framework/core/math/DoubleConvert.h"
#include "framework/core/math/GrowChanceExpectationCalculater.h"
#include "framework/core/math/MathUtils.h"
#include "framework/core/text/Parse.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TextTable.h"

namespace KF {
namespace {

using KFMathTest = Testing::EngineTest;

// GetFormattedData cuts 1,234,567 to 1,234K and ScientificNotationByString cuts 42.9 to 42, but
// ToMString rounds 2500 up to 3K. DoubleToUnit writes a whole result without decimals, as in 2M,
// and with 0 as second argument leaves 1500 without a unit.
TEST(AmountTextTest, ShortensAmountsWithUnits) {
    Testing::ExpectTexts({
        {MathUtils::GetFormattedData(999, 2, ','), "999"},
        {MathUtils::GetFormattedData(12'345, 2, ','), "12,345"},
        {MathUtils::GetFormattedData(1'234'567, 2, ','), "1,234K"},
        {MathUtils::GetFormattedData(-123'456, 2, ','), "-123,456"},
        {MathUtils::GetFormattedData(1e15, 1, ','), "1P"},
        {MathUtils::GetFormattedData("2e+33", 1, ','), "2ab"},
        {MathUtils::ScientificNotationByString("1.2345E+15"), "1234500000000000"},
        {MathUtils::ScientificNotationByString("42.9"), "42"},
        {MathUtils::ScientificNotationByString(".5"), "0"},
        {MathUtils::ScientificNotationByString("1E-05"), "0"},
        {MathUtils::ScientificNotationByString("1E+100"), "1" + std::string(100, '0')},
        {MathUtils::DoubleToUnit(1500, 2), "1.50K"},
        {MathUtils::DoubleToUnit(2e6f, 2), "2M"},
        {MathUtils::DoubleToUnit(12.5f, 2), "12.50"},
        {MathUtils::DoubleToUnit(-250, 2), "-250"},
        {MathUtils::StringToUnit("2.5e10", 1), "25B"},
        {MathUtils::DoubleToUnit(1500, 0), "1500"},
        {MathUtils::CentToDollarString(199), "1.99"},
        {MathUtils::CentToDollarString(-150), "-1.5"},
        {DoubleConvert::ToMString(999), "999"},
        {DoubleConvert::ToMString(1499), "1K"},
        {DoubleConvert::ToMString(2500), "3K"},
        {DoubleConvert::ToMString(12'345'678), "12M"},
        {DoubleConvert::ToMString(2e33), "2AB"},
        {DoubleConvert::ToFormat(12'345'678, 4, true, 3, true), "12,345K"},
    });
    EXPECT_EQ(MathUtils::UnitToDouble("1.5M"), 1.5e6);
    EXPECT_TRUE(std::isnan(MathUtils::ScientificNotation("1.5m")));
    EXPECT_THROW(MathUtils::UnitToDouble("K"), FormatError);
}

TEST_F(KFMathTest, PicksInProportionToTheWeights) {
    const std::vector<std::pair<char, int>> items{{'a', 0}, {'b', 3}, {'c', 0}, {'d', 1}};
    std::array<int, 4> picks{};
    // The weights add up to 4, so index 1 should get 3/4 of the 4000 draws, about 3000. at() would
    // throw on the -1 that means no pick.
    for (int i = 0; i < 4000; ++i) ++picks.at(KFMath::WeightRandom(items, &std::pair<char, int>::second));
    EXPECT_EQ(picks[0] + picks[2], 0);
    EXPECT_NEAR(picks[1], 3000, 100);

    EXPECT_EQ(KFMath::WeightRandom(std::vector{0.f, 0.5f}), 1);
    EXPECT_EQ(KFMath::WeightRandom(std::vector<float>()), -1);
    EXPECT_EQ(WeightRandomUtility::WeightRandomPI(items, [](const auto&) { return 0; }), -1);
}

TEST(ColorUtilsTest, PacksAlphaFirstAndLosesNoByte) {
    // Six digits leave the leading alpha byte at 0, so this red is fully transparent. Channels are
    // cut, not rounded: 0.999 * 255 is about 254.7 and gives FE.
    EXPECT_EQ(ColorUtils::FromString("FF0000"), (Engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(ColorUtils::ToString({0.999f, 0, 0, 1}), "FFFE0000");
    for (uint32_t byte = 0; byte < 256; ++byte) EXPECT_EQ(ColorUtils::ToInt(ColorUtils::FromInt(byte)), byte);
    EXPECT_THROW(ColorUtils::FromString("1FFFFFFFF"), FormatError);
    EXPECT_EQ(ColorUtils::TryParseHtmlString("Red"), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ColorUtils::TryParseHtmlString("reddish"), Engine::Color::Clear());
}

TEST_F(KFMathTest, ExpectedTriesAreExactDecimals) {
    auto& calculator = Engine::Node::Create("Chance").AddComponent<GrowChanceExpectationCalculater>();
    const auto tries = [&](const char* min, const char* growth, uint32_t steps) {
        calculator.SMinRate = min;
        calculator.SGrowRate = growth;
        calculator.SMaxRate = "2";
        calculator.MaxCaculateTimes = steps;
        calculator.CalculateExpectation();
        return calculator.SExpectation;
    };
    // The sum of k / 2^k for k from 1 to 10 is 2 - 12 / 1024; the tail beyond the last step is
    // left out.
    EXPECT_EQ(tries("0.5", "0", 10), "1.98828125");
    // The rates are 0.1, 0.7 and then 1.3, which counts as certain: 1 * 0.1 + 2 * 0.9 * 0.7 + 3 *
    // 0.9 * 0.3 = 2.17.
    EXPECT_EQ(tries("0.1", "0.6", 99), "2.17");
    // Unreadable input leaves the previous result standing, so this line depends on the call
    // before it.
    EXPECT_EQ(tries("half", "0", 10), "2.17");
    EXPECT_EQ(tries("0.1", "0", 0), "0");
    EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(), "0.6666666666666666666666666667");
}

}  // namespace
}  // namespace KF
