/*
 * Checks the framework's log gate and log hook, its language switch and its typed configuration
 * values. The fixture poses as an Android device whose Java calls land in a recording shell, so a
 * test can count what is reported to the platform. The package root is the test's data folder,
 * which lets a test write a file and then load it as a packaged asset.
 */
#include "app/core/AppError.h"
#include "app/event/EventComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "engine/io/Files.h"
#include "framework/core/ClassFactory.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFDebug.h"
#include "framework/core/KFEventArgs.h"
#include "framework/core/KFLogHelper.h"
#include "framework/core/data/KFValue.h"
#include "framework/platform/PlatformComponentBase.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/RecordingShell.h"

namespace KF {
namespace {

using testing::ElementsAre;

class ConfigAndLogTest : public Testing::FrameworkTest {
protected:
    void Configure(Engine::Environment& environment) override {
        environment.java = mShell;
        environment.device.platform = Engine::DevicePlatform::Android;
        environment.device.utcOffset = std::chrono::hours(2);
        environment.packageRoot = mData.Path();
    }
    void Populate() override {
        FrameworkTest::Populate();
        GameEntryBase::Platform = Engine::Node::Create("Platform").AddComponent<PlatformComponentBase>();
    }

    // Built with the fixture, so it already exists when Configure hands it to the environment.
    std::shared_ptr<Testing::RecordingShell> mShell = std::make_shared<Testing::RecordingShell>();
};

TEST_F(ConfigAndLogTest, OnlyErrorIsWrittenWhileTheGateIsClosed) {
    std::vector<std::string> lines;
    Engine::Log::Received().Connect(mOwner, [&](const Engine::LogEntry& entry) { lines.push_back(entry.message); });
    KFDebug::Log("quiet");
    // With IsDebug still off, even LogE is dropped, and only Error gets through.
    KFDebug::LogE("quiet {0}", 1);
    KFDebug::Error("loud", "stack");
    GameEntryBase::Platform->IsDebug = true;
    KFDebug::LogError("x");
    KFDebug::LogD("{0}", 1, nullptr, 3);
    // The nullptr and the 3 fill no placeholder. With a value missing for {1}, the format is
    // written as it stands instead of failing.
    KFDebug::LogD("{0}{1}", 1, nullptr, 3);
    EXPECT_THAT(lines, ElementsAre("[KF] loud \n \nstack", "[KF] x \n \n", "[KF] 1 \n \n", "[KF] {0}{1} \n \n"));
    ExpectLogged("loud");
    EXPECT_EQ(KFDebug::GetRealFileName("Run (at a/b2.cpp:17)"),
              R"(Run (at <a href="a/b2.cpp" line="17">a/b2.cpp:17</a>))");
    // The handler writes to the local lines, so it is disconnected before they go out of scope, or
    // a later log entry would reach a dead vector.
    mOwner.Reset();
}

TEST_F(ConfigAndLogTest, TheHookReportsEachErrorOnceAndWritesTheFile) {
    GameEntryBase::KFConfig->CustomDic["ShowAllLog"].Bool = true;
    GameEntryBase::KFConfig->CustomDic["LogLocalWriter"].Bool = true;
    GameEntryBase::Platform->Platform();
    // Installed twice on purpose: a second hook would double the calls counted below.
    KFLogHelper::LogMessageReceived();
    KFLogHelper::LogMessageReceived();
    // Drops what the setup has sent, so the next count starts from zero.
    mShell->TakeCalls();
    Engine::Log::Warning("fault one");
    EXPECT_TRUE(mShell->TakeCalls().empty());
    GameEntryBase::Platform->RecordCustomException("fault", "direct", "");
    // One direct report is the yardstick, so the test doesn't depend on how many shell calls a
    // report takes. The check that it is above zero keeps the comparison from passing on silence.
    const size_t callsPerReport = mShell->TakeCalls().size();
    Engine::Log::Error("fault two");
    EXPECT_GT(callsPerReport, 0U);
    EXPECT_EQ(mShell->TakeCalls().size(), callsPerReport);

    const std::string file = Engine::Files::Read("/storage/emulated/0/Thirteen Tricks_Log_2026-03-02-06-00-00.txt");
    // The warning reaches the file although it made no shell call: the file takes both levels, the
    // platform just the error.
    EXPECT_THAT(file, testing::StartsWith("fault one\n\n"));
    EXPECT_THAT(file, testing::HasSubstr("Exception-fault two"));
    ExpectLogged("fault");
}

TEST_F(ConfigAndLogTest, ALanguageChangeReplacesTheTextsAndIsBroadcastOnlyWhenTheyLoad) {
    std::vector<std::string> keys;
    // The cast is unchecked and holds only as long as this id carries KFEventArgs.
    GameEntryBase::Event->Subscribe(90000, {mOwner, [&](const App::EventArgs& args) {
                                                keys.push_back(static_cast<const KFEventArgs&>(args).EventType);
                                            }});
    // There is no French dictionary, so the load fails, is logged and sends no event. That is why
    // just one "Language" is expected at the end.
    GameEntryBase::SetLanguage(App::Language::French);
    Step(2);
    ExpectLogged("Can not load dictionary 'Assets/GameMain/KResources/Localization/French/Dictionaries/Default.json'");

    // Written before the switch to Korean, since SetLanguage starts the load itself.
    Engine::Files::Write("/Assets/GameMain/KResources/Localization/Korean/Dictionaries/Default.json", "Key\tNew");
    GameEntryBase::Localization->AddRawString("Key", "Old");
    GameEntryBase::SetLanguage(App::Language::Korean);
    // A second load while the first is under way is refused, and takes away no text that has come in meanwhile.
    GameEntryBase::Localization->AddRawString("Meanwhile", "Kept");
    EXPECT_THROW(GameEntryBase::KFConfig->LoadDictionary("Default"), App::AppError);
    EXPECT_TRUE(GameEntryBase::Localization->HasRawString("Meanwhile"));
    Step(2);
    EXPECT_THAT(keys, ElementsAre("Language"));
    EXPECT_EQ(GameEntryBase::Localization->GetString("Key"), "New");
}

TEST_F(ConfigAndLogTest, CellsAndClassesAreTypedStrictly) {
    KFConfigComponent& config = *GameEntryBase::KFConfig;
    EXPECT_FALSE(config.CustomBool("absent"));
    EXPECT_THROW(config.CustomInt("absent"), std::out_of_range);
    // The std::any must hold exactly the cell's type: a float is not narrowed to an int.
    EXPECT_THROW(KFGroup(KFGroup::DataType::Int, "n", 1.5f), std::bad_any_cast);
    // A string cell is the lenient one and turns numbers into text. 1 << 40 needs more than 32
    // bits, so a detour through int would show.
    for (const auto& [value, text] : {std::pair<std::any, std::string>(2.5, "2.5"),
                                      {int64_t{1} << 40, "1099511627776"},
                                      {std::string("a"), "a"},
                                      {std::any(), ""}}) {
        EXPECT_EQ(KFGroup(KFGroup::DataType::String, "t", value).StrValue, text);
    }
    EXPECT_EQ(config.GetLoadType(), KFLoadType::Bytes);

    ClassFactory::Register<KFIntValue, int>("KF.KFIntValue");
    // Registered with its namespace, the class is found by its bare name. The argument has to be
    // an int, as the registration says.
    EXPECT_EQ(std::any_cast<std::shared_ptr<KFIntValue>>(ClassFactory::GetClassByName("KFIntValue", {4}))->Value(), 4);
    EXPECT_THROW(ClassFactory::GetClassByName("Absent"), std::invalid_argument);
}

}  // namespace
}  // namespace KF
