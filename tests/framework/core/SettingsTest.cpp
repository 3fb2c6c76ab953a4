/*
 * Checks that settings, key-value data, record collections and single records survive a restart,
 * and how each reacts to missing, duplicate or damaged input. The fixture names the settings back
 * end, and Restart then brings the framework up again, so later reads come from storage and not
 * from memory. The key-value store keeps its whole content as one string inside those settings,
 * which lets tests plant or inspect it there.
 */
#include <functional>

#include "app/setting/SettingComponent.h"
#include "engine/io/Files.h"
#include "engine/io/SafeFile.h"
#include "framework/core/data/Data.h"
#include "framework/core/data/GamePlayerData.h"
#include "framework/core/data/KFDataDictionary.h"
#include "framework/core/data/KFDictionaryData.h"
#include "framework/core/data/ListPool.h"
#include "framework/core/data/PreferencesExtension.h"
#include "framework/core/data/SerializableDictionary.h"
#include "framework/core/data/SerializableList.h"
#include "framework/core/settings/DefaultSettingHelper.h"
#include "tests/support/FrameworkTest.h"

namespace KF {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct NoteRecord : KFDataBase<int> {
    int hidden = 0;

    void Clear() override { hidden = 0; }

    // The base call lists the inherited fields; without it the id by which a KFDataDictionary
    // finds the record would not be stored.
    void ListFields(Engine::Fields& fields) {
        KFDataBase::ListFields(fields);
        fields.Private("hidden", hidden);
    }
};

struct VisitData : Data<VisitData> {
    int visits = 0;

    std::string name() const override { return "Visits"; }
    void ListFields(Engine::Fields& fields) { fields("visits", visits); }
};

class SettingsTest : public Testing::FrameworkTest {
protected:
    std::string SettingHelper() override { return mHelper; }
    static App::SettingComponent& Settings() { return *GameEntryBase::Setting; }
    static KFDictionaryData& Store() { return KFDictionaryData::Instance(); }

    // The name has to be set before Restart, because SettingHelper() answers with whatever mHelper
    // holds at that moment.
    void RestartWith(std::string helper) {
        mHelper = std::move(helper);
        Restart();
    }

private:
    // The qualified call bypasses this class's override, which would read mHelper before it is
    // constructed.
    std::string mHelper = FrameworkTest::SettingHelper();
};

TEST_F(SettingsTest, EveryBackEndKeepsEveryTypeOverARestart) {
    for (const std::string helper : {"PreferencesSettingHelper", "PreferencesSettingJsonHelper", "DefaultSettingHelper",
                                     "DefaultSettingJsonHelper"}) {
        SCOPED_TRACE(helper);
        RestartWith(helper);
        Settings().RemoveAllSettings();
        EXPECT_EQ(Settings().GetObject<NoteRecord>("note").hidden, 0);
        NoteRecord note;
        note.hidden = 4;
        Settings().SetObject("note", note);
        Settings().SetBool("flag", false);
        Settings().SetInt("int", -3);
        Settings().SetFloat("float", 0.1f);
        Settings().SetString("text", "a\n\"b\"");

        Restart();
        // The two JSON back ends drop a field listed as Private, so the record returns with its
        // default 0 there and with 4 from the others.
        EXPECT_EQ(Settings().GetObject<NoteRecord>("note").hidden, helper.ends_with("JsonHelper") ? 0 : 4);
        // The fallback is the opposite of the stored value, so a lost setting would show.
        EXPECT_FALSE(Settings().GetBool("flag", true));
        EXPECT_TRUE(Settings().GetBool("absent", true));
        EXPECT_EQ(Settings().GetText("int"), "-3");
        EXPECT_EQ(Settings().GetFloat("float"), 0.1f);
        EXPECT_EQ(Settings().GetString("text"), "a\n\"b\"");
        EXPECT_TRUE(Settings().RemoveSetting("int"));
        EXPECT_FALSE(Settings().RemoveSetting("int"));
    }
}

TEST_F(SettingsTest, AFileThatFailsToLoadIsNotOverwrittenByTheNextSave) {
    const std::string path = DefaultSettingHelper::FilePath();
    Engine::Files::Write(path, R"({"version": 9})");
    RestartWith("DefaultSettingHelper");
    ExpectLogged("Load settings failure");
    ExpectLogged(path);
    EXPECT_TRUE(Settings().Save());
    // The rejected text must still exist under the damaged suffix after a save has succeeded.
    EXPECT_EQ(Engine::Files::Read(path + std::string(Engine::SafeFile::kDamagedSuffix)), R"({"version": 9})");
}

TEST_F(SettingsTest, TheKeyValueStoreWritesEveryChangeAndRefusesADuplicateUnharmed) {
    // Reading an absent key also stores the fallback, which is where the entry "on" with value "1"
    // comes from.
    EXPECT_TRUE(Store().GetBool("on", true));
    // The last argument makes SetValue add to the present value: 5, then 2, leaves 7, and the
    // refused duplicate below does not alter it.
    Store().SetValue("sum", 5, true);
    Store().SetValue("sum", 2, true);
    EXPECT_THROW(Store().AddData({"sum", "9"}, true), std::invalid_argument);
    Store().SetList("list", {"a", "b"});
    EXPECT_EQ(Settings().GetString("KFDictionaryData"),
              R"({"mList":[{"mKey":"on","mValue":"1"},{"mKey":"sum","mValue":"7"},{"mKey":"list","mValue":"a,b"}]})");
    Store().SetValue("time", int64_t{1} << 40);
    Store().SetValue("half", 0.5f);
    Store().SetValue("on", -1);

    Restart();
    EXPECT_EQ(Store().GetLong("time", 0), int64_t{1} << 40);
    EXPECT_EQ(Store().GetFloat("half", 0), 0.5f);
    EXPECT_FALSE(Store().GetBool("on", true));
    EXPECT_THROW(Store().GetInt("list", 0), Engine::FieldError);
}

TEST_F(SettingsTest, AnUnreadableStoreIsKeptAndStartedAfresh) {
    Settings().SetString("KFDictionaryData", "{broken");
    EXPECT_EQ(Store().GetInt("n", 3), 3);
    ExpectLogged("'KFDictionaryData' can not be read");
    EXPECT_EQ(Settings().GetString("KFDictionaryData.Unreadable"), "{broken");
}

TEST_F(SettingsTest, CollectionsAndSingleRecordsComeBack) {
    KFDataDictionary<int, NoteRecord> notes("Notes");
    const auto note = std::make_shared<NoteRecord>();
    note->mId = 8;
    notes.Add(note);
    EXPECT_THROW(notes.Add(note), std::invalid_argument);
    notes.SaveData();
    Engine::Node::Create("Saver").AddComponent<GamePlayerData>();
    VisitData::Instance().visits = 2;
    // VisitData gets no save call of its own here; the pause, with a GamePlayerData component in
    // the scene, has it written.
    mRuntime->SetPaused(true);

    Restart();
    const KFDataDictionary<int, NoteRecord> loaded("Notes");
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_TRUE(loaded.ContainsKey(8));
    // The added 5 is not saved, so dropping the instance and asking again loads 2. DataManager
    // still holds one entry, not two.
    VisitData::Instance().visits += 5;
    VisitData::Reset();
    EXPECT_EQ(VisitData::Instance().visits, 2);
    EXPECT_EQ(DataManager::Instance().datas.size(), 1U);
}

TEST_F(SettingsTest, ACleanedCollectionRefusesEveryUseAndLeavesWhatWasSaved) {
    for (const bool isRecycle : {false, true}) {
        SCOPED_TRACE(isRecycle);
        const std::string name = isRecycle ? "Recycled" : "Kept";
        KFDataDictionary<int, NoteRecord> notes(name);
        const auto note = std::make_shared<NoteRecord>();
        note->hidden = 3;
        notes.Add(note);
        notes.SaveData();
        notes.CleanAlData(isRecycle);
        // Recycling clears the records themselves, taking hidden from 3 to 0, whereas plain
        // cleaning just lets go of them.
        EXPECT_EQ(note->hidden, isRecycle ? 0 : 3);
        EXPECT_EQ(notes.Count(), 0);

        const auto later = std::make_shared<NoteRecord>();
        later->mId = 1;
        const std::function<void()> uses[] = {
            [&] { notes.Add(later); },     [&] { notes.SaveData(); }, [&] { notes.Remove(note); },
            [&] { notes.ContainsKey(0); }, [&] { notes[0]; },         [&] { notes.CleanAlData(isRecycle); },
        };
        for (const auto& use : uses) {
            // A duplicate key throws invalid_argument, which is also a logic_error, so the message
            // is checked to tell the two apart.
            EXPECT_THAT(use, ThrowsMessage<std::logic_error>(HasSubstr("'" + name + "' was cleaned")));
        }
        EXPECT_EQ((KFDataDictionary<int, NoteRecord>(name).Count()), 1);
    }
}

TEST_F(SettingsTest, ListsInThePreferences) {
    using Lists = PreferencesExtension;
    EXPECT_THAT(Lists::GetIntArray("ints", 7, 2), ElementsAre(7, 7));
    // An empty integer list returns false yet is stored: the next read gives no elements instead
    // of the fallback 7, 7. An empty string list, further down, returns false and leaves the old
    // list in place.
    EXPECT_FALSE(Lists::SetIntArray("ints", {}));
    EXPECT_THAT(Lists::GetIntArray("ints", 7, 2), ElementsAre());
    EXPECT_TRUE(Lists::SetIntArray("ints", std::array{1, -2}));
    EXPECT_THAT(Lists::GetIntArray("ints"), ElementsAre(1, -2));
    EXPECT_TRUE(Lists::SetStringArray("texts", {"a", "", "b"}));
    EXPECT_FALSE(Lists::SetStringArray("texts", {}));
    EXPECT_THAT(Lists::GetStringArray("texts"), ElementsAre("a", "", "b"));
    EXPECT_THROW(Lists::GetIntArray("texts"), Engine::FieldError);
}

TEST_F(SettingsTest, StoredContainersAndScratchLists) {
    // Two keys but one value: the unpaired "b" is left out of the map. Writing gives back the
    // lists as loaded, so the later "c" does not appear.
    const std::string stored = R"({"keys":["a","b"],"values":[1]})";
    auto map = Engine::FromJson<SerializableDictionary<std::string, int>>(stored);
    EXPECT_EQ(map.size(), 1U);
    map["c"] = 3;
    EXPECT_EQ(Engine::ToJson(map), stored);

    auto list = Engine::FromJson<SerializableList<int>>(R"({"list":[1,2,3]})");
    // Index 3 equals the size, so 4 is appended; removing two from index 1 then leaves 1, 4. The
    // same range no longer fits and throws without changing the list.
    list.Insert(3, 4);
    list.RemoveRange(1, 2);
    EXPECT_THROW(list.RemoveRange(1, 2), std::out_of_range);
    EXPECT_EQ(Engine::ToJson(list), R"({"list":[1,4]})");

    std::vector<int> first(2);
    std::vector<int> last(2);
    const int* memory = last.data();
    ListPool::Despawn(first);
    ListPool::Despawn(last);
    // Spawn hands out the list returned last, emptied but with its buffer, as the equal address
    // proves.
    const std::vector<int> spawned = ListPool::Spawn<int>();
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(spawned.data(), memory);
}

}  // namespace
}  // namespace KF
