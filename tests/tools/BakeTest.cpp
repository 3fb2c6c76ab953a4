/*
 * Bakes plain files, tables and texts and checks what lands in the baked tree, then feeds the bake
 * broken sources and checks the messages. The first two tests bake repeatedly in one folder,
 * because they are about what a bake remembers from the one before. The last test runs through a
 * list of cases, each with its own set of sources and the text its error must contain.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "tests/tools/BakeFixture.h"

namespace Bake {
namespace {

using namespace std::string_literals;
using BakeTree = BakeFixture;

TEST_F(BakeTree, FollowsTheSourcesAndLeavesOtherFilesAlone) {
    Write("resources/Old/gone.xml", "1");
    Write("resources/kept.xml", "2");
    RunBake();
    // Put straight into the baked tree, so no source accounts for it and the bake must not remove
    // it.
    WriteFile(Baked("foreign.txt"), "3");

    // One source disappears, and one baked file is lost while its source stays. The next bake has
    // to notice both.
    std::filesystem::remove(Source("resources/Old/gone.xml"));
    std::filesystem::remove(Baked("kept.xml"));
    RunBake();
    // The folder goes along with its last file.
    EXPECT_FALSE(exists(Baked("Old")));
    EXPECT_EQ(ReadFile(Baked("kept.xml")), "2");
    EXPECT_TRUE(exists(Baked("foreign.txt")));
}

TEST_F(BakeTree, WhatAFailedBakeWroteIsNotTakenForTheOlderVersion) {
    Write("resources/a.xml", "first");
    RunBake();
    Write("resources/a.xml", "second");
    // Broken JSON makes the bake fail after it has already copied a.xml.
    Write("texts/English/a.json", "{");
    EXPECT_ANY_THROW(RunBake());
    // The case needs this: the baked file is now newer than what the last successful bake
    // produced.
    ASSERT_EQ(ReadFile(Baked("a.xml")), "second");

    // The source again equals that of the last successful bake, so trusting that record alone
    // would leave "second" in place.
    Write("resources/a.xml", "first");
    Write("texts/English/a.json", "{}");
    RunBake();
    EXPECT_EQ(ReadFile(Baked("a.xml")), "first");
}

TEST_F(BakeTree, TablesGetTheirBinaryForm) {
    // The first two rows give names and types. Note has no type and is left out of the binary
    // form, and the remark row is skipped.
    Write("tables/Txt/Mixed.txt",
          "#\tId\tNote\tDebt\tShare\tLoop\tName\tItems\r\n"
          "#\tint\t\tint\tfloat\tbool\tstring\tint[]\r\n"
          "# A remark\r\n"
          "\t300\tnot baked\t-1\t0.5\tTRUE\t\"é\"\t1,2|3\r\n");
    RunBake();
    // The row's length comes first: 2 + 5 + 4 + 1 + 3 + 6 = 21, or 0x15. Integers take seven bits
    // a byte, lowest first, so 300 is 0xac 0x02 and -1 takes five bytes. The float is
    // little-endian, and strings and lists follow their length in bytes, 2 for "é". The `s` suffix
    // keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(ReadFile(Baked("DataTables/Bytes/Mixed.bytes")),
              "\x15"s + "\xac\x02" + "\xff\xff\xff\xff\x0f" + "\0\0\0\x3f"s + "\x01" + "\x02é" + "\x05" + "1,2|3");
    EXPECT_EQ(ReadFile(Baked("DataTables/Txt/Mixed.txt")), ReadFile(Source("tables/Txt/Mixed.txt")));
}

TEST_F(BakeTree, TextsOfALanguageAreMerged) {
    Write("texts/English/home.json", R"({"play": "Play"})");
    Write("texts/English/shop.json", R"({"buy": "Buy"})");
    Write("texts/Korean/home.json", R"({"play": "시작"})");
    RunBake();
    // Compared as parsed JSON, so the order of the keys does not matter. The Korean text must not
    // get in.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(Baked("Localization/English/Dictionaries/Default.json"))),
              nlohmann::json::parse(R"([{"Language": "English", "play": "Play", "buy": "Buy"}])"));
}

TEST_F(BakeTree, ABadSourceIsNamed) {
    const std::string box = "width='4' height='4'";
    const std::string header = "#\tId\t\tValue\n#\tint\t\t";
    // Shared by the cases whose notes need an instrument, so that they fail for their notes and
    // not for a missing instrument.
    const std::pair<const Path, std::string> instruments{"sounds/instruments.txt", "instrument a\npartial 1 0 1"};
    // The expected text, then the sources by name. A number after a file name is the line that the
    // message must point to.
    const std::vector<std::pair<std::string, std::map<Path, std::string>>> cases = {
        {"a.svg:2: ", {{"art/pictures/a.svg", "<svg>\n<g></svg>"}}},
        {"a.svg: unknown id 'x'", {{"art/pictures/a.svg", Svg(box, "<use href='#x'/>")}}},
        {"a.svg: height must", {{"art/pictures/a.svg", Svg("width='4'")}}},
        {"a.svg: the borders", {{"art/pictures/a.svg", Svg(box + " data-slice='3'")}}},
        {"a.svg: use feGaussianBlur", {{"art/pictures/a.svg", Svg(box, "<filter><feDropShadow/></filter>")}}},
        {"a.svg: its table has no column 'x'", {{"art/pictures/a.svg", "{{x}}"}, {"art/pictures/a.tsv", "sprite\nb"}}},
        {"a.tsv:3: sprite 'c' has no x",
         {{"art/pictures/a.svg", Svg(box, "<g fill='{{x}}'/>")},
          {"art/pictures/a.tsv", "sprite\tnote\tx\nb\t\t#fff\nc"}}},
        {"a.svg: sprite 'b' is already", {{"art/atlases/A/a.svg", Svg(box)}, {"art/atlases/A/a.tsv", "sprite\nb\nb"}}},
        {"b.svg: id 'x' is already",
         {{"art/symbols/a.svg", Svg("", "<g id='x'/>")}, {"art/symbols/b.svg", Svg("", "<g id='x'/>")}}},
        {"Big: the sprites do not fit", {{"art/atlases/Big/a.svg", Svg("width='2048' height='4'")}}},
        {"also makes a.png", {{"art/pictures/a.svg", Svg(box)}, {"resources/a.png", ""}}},
        {"T.txt:3: Value must be float", {{"tables/Txt/T.txt", header + "float\n\t1\t\t1e3"}}},
        {"T.txt:3: Value must be int[]", {{"tables/Txt/T.txt", header + "int[]\n\t1\t\t"}}},
        {"T.txt:3: Value is missing", {{"tables/Txt/T.txt", header + "string\n\t1\t"}}},
        {"T.txt:4: Id is missing", {{"tables/Txt/T.txt", header + "int\n\t1\t\t1\n\n"}}},
        {"T.txt:4: id 1 is used twice", {{"tables/Txt/T.txt", header + "int\n\t1\t\t1\n\t1\t\t2"}}},
        {"b.json: key \"k\" is already", {{"texts/L/a.json", R"({"k": ""})"}, {"texts/L/b.json", R"({"k": ""})"}}},
        {"a.json: key \"k\" is already", {{"texts/L/a.json", R"({"k": "", "k": ""})"}}},
        {"fonts.txt:1: ", {{"fonts.txt", "Main.ttf /no/such/font.otf"}}},
        {"a.sound:2: 'H4' is not a note", {instruments, {"sounds/a.sound", "part a\nC4 H4"}}},
        {"a.sound:2: a bar line", {instruments, {"sounds/a.sound", "part a\nC4:3 |"}}},
        {"a.sound:2: a part of 3 beats", {instruments, {"sounds/a.sound", "loop 1\npart a\nC4:3"}}},
        {"a.sound:1: sox", {{"sounds/a.sound", "layer synth 0.1 sine 440 lowpass x"}}},
        {"a.sound: would clip", {{"sounds/a.sound", "loudness -1\nlayer synth 0.1 sine 440"}}},
    };
    for (const auto& [expected, files] : cases) {
        // Sources left from the case before could fail first, with a different message.
        std::filesystem::remove_all(Source(""));
        for (const auto& [name, text] : files) Write(name, text);
        try {
            RunBake();
            // Does not throw, so the remaining cases still run.
            ADD_FAILURE() << "baked, but expected " << expected;
        } catch (const std::runtime_error& error) {
            // Only a part has to match, as the message may hold more around it. An exception of
            // another type is not caught here and fails the test.
            EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, error.what());
        }
    }
}

}  // namespace
}  // namespace Bake
