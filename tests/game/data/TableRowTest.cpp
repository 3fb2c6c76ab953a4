/*
 * Checks that data rows are parsed correctly from tab-separated text and from bytes, and that bad
 * input is refused with an exception. ParsedRow fills a fresh row from either form, the type of
 * its source deciding which. The remaining tests cover lookups of numbered columns and the
 * component order of vector types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/BinaryReaderExtension.h"
#include "game/data/DataTableExtension.h"
#include "game/data/rows/KFLevelInfo.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/data/rows/KFSoundInfo.h"

namespace KF::Main {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The type_identity keeps Source from being deduced from the argument. A string literal thus
// converts to string_view for the text form, and the binary form is chosen by naming Bytes.
template <class Row, class Source = std::string_view>
Row ParsedRow(const std::type_identity_t<Source>& source) {
    Row row;
    row.ParseDataRow(source, {});
    return row;
}

TEST(TableRow, ReadsEveryTextType) {
    // The first and third columns are skipped. Quotes around a cell are dropped but its inner
    // space is kept, numbers may have padding, a plus sign or a thousands comma, and the case of a
    // bool does not matter.
    const auto sound = ParsedRow<KFSoundInfo>("x\t\"12\"\tnote\t\"\" a\"\t1,000.5\t -2 \t+3\ttRUE");
    EXPECT_EQ(sound.Id(), 12);
    EXPECT_EQ(sound.AssetName(), " a");
    EXPECT_EQ(sound.Volume(), 1000.5f);
    EXPECT_EQ(sound.Type(), -2);
    EXPECT_EQ(sound.Priority(), 3);
    EXPECT_TRUE(sound.Loop());

    // A list splits at both commas and bars. An empty text cell is valid, but an empty list cell
    // throws, as the last check of the next test shows.
    const auto mission = ParsedRow<KFMissionInfo>("\t1\t\t0\t0\t1\t5\t1,2|3\t100\t\tDes");
    EXPECT_THAT(mission.RewardType(), ElementsAre(1, 2, 3));
    EXPECT_EQ(mission.Title(), "");
}

TEST(TableRow, NamesTheColumnThatItCannotRead) {
    // The fault must be reported under the column where it occurs: an exponent is not accepted for
    // Volume, and the row that stops after Type is reported at Priority.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "Id"},
        {"\t1\t\tclick\t1e3\t2\t0\tTrue", "Volume"},
        {"\t1\t\tclick\t1\t2.5\t0\tTrue", "Type"},
        {"\t1\t\tclick\t1\t2\t0\tyes", "Loop"},
        {"\t1\t\tclick\t1\t2", "Priority"},
    };
    for (const auto& [line, column] : cases) {
        EXPECT_THAT([text = line] { ParsedRow<KFSoundInfo>(text); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string(column))));
    }
    EXPECT_THROW(ParsedRow<KFMissionInfo>("\t1\t\t0\t0\t1\t5\t\t100\tTitle\tDes"), std::runtime_error);
}

TEST(TableRow, ReadsTheBinaryFormAndRefusesEveryTruncation) {
    using Bytes = std::span<const uint8_t>;
    const std::vector<uint8_t> bytes = {0xAC, 0x02, 2, 'h', 'i', 0, 0, 0, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 7, 2};
    const auto sound = ParsedRow<KFSoundInfo, Bytes>(bytes);
    EXPECT_EQ(sound.Id(), 300);
    EXPECT_EQ(sound.AssetName(), "hi");
    EXPECT_EQ(sound.Volume(), 0.5f);
    EXPECT_EQ(sound.Type(), -1);
    EXPECT_TRUE(sound.Loop());
    // The binary form has no separators, so a cut at any of the 16 shorter lengths, zero included,
    // has to be noticed by the reader itself.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW((ParsedRow<KFSoundInfo, Bytes>(Bytes(bytes).first(size))), std::runtime_error) << size;
    }
    // Here the text claims more bytes than the row has left.
    const std::vector<uint8_t> hugeText = {1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    EXPECT_THROW((ParsedRow<KFSoundInfo, Bytes>(hugeText)), std::runtime_error);
}

// GetBonus takes the number in the column name, GetBonusAt a position from 0, so number 5 is index
// 4 and index 5 throws. Numbers need not start at 1: the shop's first texture, "one", is a plain
// column, which leaves number 2 at index 0 and makes GetTexture(1) throw.
TEST(TableRow, FindsNumberedColumnsByNumberAndByIndex) {
    const auto level = ParsedRow<KFLevelInfo>("\t0\t\t100\t1\t2\t3\t4\t5");
    EXPECT_EQ(level.GetBonus(1), 1);
    EXPECT_EQ(level.GetBonusAt(4), 5);
    EXPECT_THAT([&] { level.GetBonusAt(5); }, ThrowsMessage<std::exception>("GetBonusAt with invalid index '5'."));
    EXPECT_THAT([&] { level.GetBonus(0); }, ThrowsMessage<std::exception>("GetBonus with invalid id '0'."));

    const auto item = ParsedRow<KFShopInfo>("\t1\t\t1\t0\t0\t0\tName\tone\ttwo\t3\tskin\tskin2");
    EXPECT_EQ(item.TextureCount(), 1);
    EXPECT_EQ(item.GetTexture(2), "two");
    EXPECT_EQ(item.GetSkinTextureAt(0), "skin2");
    EXPECT_ANY_THROW(item.GetTexture(1));
}

TEST(TableRow, ValueTypesKeepTheirOrderInBothForms) {
    const std::vector<uint8_t> oneToFour = {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40, 0, 0, 0x80, 0x40};
    BinaryReader reader(oneToFour);
    const Engine::Quat rotation = BinaryReaderExtension::ReadQuaternion(reader);
    // Compared component by component, so that a w read first would show up.
    EXPECT_EQ(Engine::Vec4(rotation.x, rotation.y, rotation.z, rotation.w), Engine::Vec4(1, 2, 3, 4));
    EXPECT_EQ(DataTableExtension::ParseQuaternion("1,2,3,4"), rotation);
    EXPECT_THROW(DataTableExtension::ParseVector3("1,2"), std::out_of_range);
}

}  // namespace
}  // namespace KF::Main
