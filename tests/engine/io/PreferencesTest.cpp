/*
 * Follows saved values down to the disk: typed preferences on top, the safe replacement of their
 * file below, and the rules for paths and links in the data folder. Saving writes a new file,
 * renames the current one to the previous, then renames the new one into place, so that an
 * interruption leaves something to load. The tests break this at chosen steps, damage the file or
 * plant links, and then look at what a restart or a fresh read finds.
 */
#include <fstream>
#include <limits>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"
#include "engine/io/DataLock.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafeFile.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

using PreferencesTest = Testing::EngineTest;

void SaveGoldPreference(int gold) {
    Preferences::SetInt("gold", gold);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Preferences::Flush());
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesOverARestart) {
    Preferences::SetInt("count", -7);
    // A whole number saved as a float must stay a float. Asked for as an int below, it gives the
    // fallback 5 instead of 1.
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "\"Zoë\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Nothing was flushed, so the restart itself has to bring the values to the disk.
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "\"Zoë\"\n");
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    // The text is the shortest that reads back as the same float, not 0.10000000149.
    EXPECT_EQ(Preferences::FindText("volume"), "0.1");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AChangeReachesTheDiskWithoutAFlush) {
    Preferences::SetInt("gold", 12);
    // Writing goes on beside the frames, so this gives it up to 5000 steps with a pause of 1 ms
    // each. The file gets its name by a rename, so once it exists it is complete.
    for (int i = 0; i < 5000 && !Files::Exists(Preferences::kPath); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Files::Read(Preferences::kPath), "{\"gold\":12}\n");
}

/// What the next start would load.
int StoredGold() {
    int gold = 0;
    // Reads through a SafeFile of its own, past the values Preferences holds in memory, and falls
    // back to the previous file as a start would. The result is -1 if neither can be loaded.
    const bool loaded = SafeFile(Preferences::kPath).Load([&](const std::string& text) {
        gold = ParseJson(text).at("gold").get<int>();
    });
    return loaded ? gold : -1;
}

TEST_F(PreferencesTest, AFailureAtAnyStepOfAWriteLeavesTheOldFileOrTheNewAndIsTriedAgain) {
    // The given step fails after it has succeeded succeedingFirst times, and stored is the gold a
    // start would then find.
    struct Failure {
        WriteStep step;
        int succeedingFirst;
        int stored;
    };
    // The file's sync and then the folder's; the rename to the previous file and then the new one's.
    for (const auto& [step, succeedingFirst, stored] :
         {Failure{WriteStep::Open, 0, 1}, Failure{WriteStep::Write, 0, 1}, Failure{WriteStep::Sync, 0, 1},
          Failure{WriteStep::Sync, 1, 2}, Failure{WriteStep::Rename, 0, 1}, Failure{WriteStep::Rename, 1, 1}}) {
        const std::string failure = fmt::format("step {} after {}", static_cast<int>(step), succeedingFirst);
        // Puts the stored value back to 1, so that each failure starts from the same state.
        SaveGoldPreference(1);
        SafeFile::FailAt(step, succeedingFirst);
        Preferences::SetInt("gold", 2);
        EXPECT_FALSE(Preferences::Flush()) << failure;
        ExpectLogged("No space left");
        EXPECT_FALSE(Preferences::Flush()) << "and warns only once";
        EXPECT_EQ(StoredGold(), stored) << failure;
        // The failed write does not undo the change in memory, which is why the flush after the
        // fault is lifted can still store it.
        EXPECT_EQ(Preferences::GetInt("gold"), 2);

        SafeFile::FailAt(std::nullopt);
        EXPECT_TRUE(Preferences::Flush());
        EXPECT_EQ(Files::Read(Preferences::kPath), "{\"gold\":2}\n") << failure;
        // No half-finished new file may stay behind.
        EXPECT_THAT(Files::List("/files"), ElementsAre("preferences.json", "preferences.json.previous"));
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndThePreviousOneUsed) {
    // Empty, cut off, and with a brace too many; the list and the number are valid JSON but not an
    // object of keys.
    const std::vector<std::string> damages{"", "{\"gold\":2", "[]", "7", "{\"gold\":2}}"};
    SaveGoldPreference(1);
    for (const std::string& damage : damages) {
        // Moves the file with 1 to previous, or leaves the previous one alone where the last round
        // set the current file aside. Either way 1 is what remains once the 2 is damaged.
        SaveGoldPreference(2);
        Files::Write(Preferences::kPath, damage);
        Restart();
        EXPECT_EQ(Preferences::GetInt("gold"), 1) << damage;
        ExpectLogged("preferences.json' can not be used");
    }
    // Only the latest few are kept, so that they can not fill the disk.
    EXPECT_THAT(Files::List("/files"), ElementsAre("preferences.json.damaged3", "preferences.json.damaged4",
                                                   "preferences.json.damaged5", "preferences.json.previous"));
    // Numbers go on rising while older files are dropped: the fifth damage is in damaged5, not in
    // a name that became free.
    EXPECT_EQ(Files::Read("/files/preferences.json.damaged5"), damages.back());
}

TEST_F(PreferencesTest, ADamagedValueCostsOnlyItsKey) {
    const std::string damaged =
        R"({"gold":99999999999,"debt":-99999999999,"volume":1e39,"on":true,"list":[1],"name":"Ann","head":3})";
    Files::Write(Preferences::kPath, damaged);
    Restart();
    ExpectLogged("on: true is neither a text nor a number");
    // Numbers out of range are held to the nearest limit instead of being lost; 1e39 is likewise
    // beyond the largest float, about 3.4e38.
    EXPECT_EQ(Preferences::GetInt("gold"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetInt("debt"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("volume"), std::numeric_limits<float>::max());
    EXPECT_EQ(Preferences::GetInt("on", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_EQ(Preferences::GetString("name"), "Ann");
    EXPECT_EQ(Preferences::GetInt("head"), 3);
    // The file is set aside as it was, including the values that could not be used.
    EXPECT_EQ(Files::Read("/files/preferences.json.damaged"), damaged);

    // The mended file is what the next start reads, and it reads it without a word.
    Restart();
    EXPECT_EQ(Preferences::GetInt("head"), 3);
    EXPECT_FALSE(Preferences::HasKey("on"));
}

TEST_F(PreferencesTest, OnlyOneHoldsADataDirectory) {
    const auto folder = mData.Path() / "new";
    {
        const DataLock first(folder);
        // Braces are needed: with parentheses this would declare a new variable called folder. The
        // first lock still holds the directory, so the second is refused, and the end of the block
        // frees it.
        EXPECT_THROW(DataLock{folder}, FileError);
    }
    EXPECT_NO_THROW(DataLock{folder});
}

TEST_F(PreferencesTest, FoldersAreListedAndPrunedButThePackageIsNeverChanged) {
    Files::Write("/a/b/two", "");
    Files::Write("/a/one", "");
    Files::CreateFolder("/a/c/d");
    // Names are relative to the folder, sorted, and reach into subfolders. The empty c/d does not
    // appear, as only files are listed.
    EXPECT_THAT(Files::List("/a/"), ElementsAre("b/two", "one"));
    Files::DeleteEmptyFolders("/a");
    EXPECT_FALSE(Files::FolderExists("/a/c"));
    EXPECT_TRUE(Files::Exists("/a/b/two"));
    // Two ways out of the data folder, a path without the leading slash and one that climbs above
    // the root, are both refused.
    EXPECT_THROW(Files::Delete("Assets"), FileError);
    EXPECT_THROW(Files::Move("/a/one", "/../one"), FileError);
}

TEST_F(PreferencesTest, NoCallFollowsALinkInTheDataFolderAndEachLinkIsRemoved) {
    const TempFolder outside;
    std::filesystem::create_directory(outside.Path() / "folder");
    std::ofstream(outside.Path() / "folder/x") << "theirs";
    std::ofstream(outside.Path() / "file") << "theirs";
    // Taken once and compared after each case, so a change made through any of the links shows up.
    const auto before = Testing::FolderContents(outside.Path());
    const auto plant = [&](std::string_view link, std::string_view to) {
        // Without its first character the link is relative. Joined with the slash it would replace
        // the data folder's path altogether.
        const std::filesystem::path at = mData.Path() / link.substr(1);
        std::filesystem::create_directories(at.parent_path());
        std::filesystem::create_symlink(outside.Path() / to, at);
    };
    // A link is planted, act works on a path at or below it, and written must then hold readBack.
    // An empty readBack means there is no text to compare.
    struct Case {
        std::string link;
        std::string to;
        std::function<void()> act;
        std::string written;
        std::string readBack;
    };
    // The order matters: the move takes the file written by the first case, and the second save of
    // /s/y turns the text of the first into the previous file.
    const std::vector<Case> cases{
        {"/w", "folder", [] { Files::Write("/w/x", "ours"); }, "/w/x", "ours"},
        {"/a/log", "file", [] { Files::Append("/a/log", "ours"); }, "/a/log", "ours"},
        {"/m", "folder", [] { Files::Move("/w/x", "/m/x"); }, "/m/x", "ours"},
        {"/d", "folder", [] { Files::Delete("/d/x"); }, "/d", ""},
        {"/c", "folder", [] { Files::CreateFolder("/c/x"); }, "/c/x", ""},
        {"/e/f", "folder", [] { Files::DeleteEmptyFolders("/e/f"); }, "/e/f", ""},
        {"/files/preferences.json.new", "file", [] { SaveGoldPreference(5); }, std::string(Preferences::kPath),
         "{\"gold\":5}\n"},
        {"/s/y", "file", [] { SafeFile("/s/y").Save("ours"); }, "/s/y", "ours"},
        {"/s/y.new", "file", [] { SafeFile("/s/y").Save("again"); }, "/s/y.previous", "ours"},
        {"/r", "file", [] { EXPECT_THROW(Files::Read("/r"), FileError); }, "/r", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        plant(each.link, each.to);
        each.act();
        if (!each.readBack.empty()) {
            EXPECT_EQ(Files::Read(each.written), each.readBack);
        }
        // Looks at the link itself, not its target, so a real file or folder now in its place is
        // fine.
        EXPECT_FALSE(std::filesystem::is_symlink(mData.Path() / each.link.substr(1)));
        Step();
        ExpectLogged(fmt::format("'{}' was a symbolic link", each.link));
        EXPECT_EQ(Testing::FolderContents(outside.Path()), before);
    }
}

}  // namespace
}  // namespace Engine
