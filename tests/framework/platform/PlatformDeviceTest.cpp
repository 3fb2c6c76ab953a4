/*
 * Checks how the component reacts to the device it runs on and how truth values are spelled
 * between it and the shell. A test changes Host().device, the authenticator or the shell's answer
 * first, then calls the component and reads the result directly. These settings stay in force for
 * the later calls of the same test, so the order of its steps matters.
 */
#include "app/sound/SoundComponent.h"
#include "engine/core/Social.h"
#include "engine/time/Time.h"
#include "tests/framework/platform/PlatformFixture.h"

namespace KF {
namespace {

using namespace Engine;
using Testing::Platform;

using PlatformDeviceTest = Testing::PlatformFixture;

TEST_F(PlatformDeviceTest, TheRealVolumesComeBackHoweverTheBackgroundMessagesAreRepeated) {
    // "1" silences and "0" restores. A leading "0" has nothing to restore and must leave the
    // volumes at 0.5 and 0.8. A second "1" must not take the silenced 0 for the real volume, or
    // the next "0" would bring back silence.
    for (const std::string text : {"0", "1", "1", "0", "0"}) {
        Receive("SimulateBackgroundAction", text);
        const float factor = text == "1" ? 0 : 1;
        EXPECT_EQ(Time::Scale(), factor);
        EXPECT_EQ(GameEntryBase::Sound->GetSoundGroup("Music")->Volume(), 0.5f * factor);
        EXPECT_EQ(GameEntryBase::Sound->GetSoundGroup("Sound")->Volume(), 0.8f * factor);
    }
}

TEST_F(PlatformDeviceTest, AnIpadIsKnownByTheStartOfItsModel) {
    // "ip" is shorter than the start looked for and the last model is empty; both must give false
    // without reading past their end.
    for (const auto& [model, isIpad] : {std::pair(" iPad7,5", true), {"iPhone", false}, {"ip", false}, {"", false}}) {
        Host().device.model = model;
        EXPECT_EQ(Platform().IsIpad(), isIpad) << model;
    }
}

TEST_F(PlatformDeviceTest, OnlyASuccessfulSignInOnAnIphoneCallsBackAndNoFailureIsAnError) {
    std::vector<std::pair<LogType, std::string>> lines;
    Log::Received().Connect(mOwner, [&](const LogEntry& entry) { lines.emplace_back(entry.type, entry.message); });
    Platform().IsDebug = true;
    int signIns = 0;
    const auto signIn = [&] { Platform().LocalUserAuthenticate([&] { ++signIns; }); };
    Host().device.platform = DevicePlatform::IPhone;
    // With no authenticator set the sign-in fails; with one that throws it ends in an error. Both
    // must be logged as Info, and the exception must not leave the call.
    signIn();
    Social::SetAuthenticator([](const Social::SignedIn&) { throw std::runtime_error("no service"); });
    signIn();
    EXPECT_EQ(signIns, 0);
    using testing::HasSubstr;
    using testing::Pair;
    EXPECT_THAT(lines, testing::ElementsAre(Pair(LogType::Info, HasSubstr("game center Authentication failed")),
                                            Pair(LogType::Info, HasSubstr("game center Authentication error"))));

    Social::SetAuthenticator([](const Social::SignedIn& onDone) { onDone(LocalUser{"Ann", "1"}); });
    signIn();
    Host().device.platform = DevicePlatform::Android;
    // The authenticator would still succeed, but the device is no longer an iPhone, so the count
    // stays at 1.
    signIn();
    EXPECT_EQ(signIns, 1);
}

TEST_F(PlatformDeviceTest, CustomActionsSpellTheirValuesAsTheShellReadsThem) {
    // The two switches differ in spelling: this one sends a lower-case true, the splash status a
    // capitalised False.
    Platform().SetAdBlockingStatus(true);
    Platform().ShowSplashStatus(false);
    Platform().LocalNotification("a \"b\"", "c", 9);
    // The shell echoes the text it is given, so JoinQQGroup has to read its own argument back as a
    // truth value. Case does not matter; a word that is neither gives false and a log line.
    mShell->answer = [](const auto& call) { return call.Text(1); };
    EXPECT_TRUE(Platform().JoinQQGroup("TRUE"));
    EXPECT_THAT(TakeNamedCalls(),
                testing::ElementsAre("AdBlocking true", "ShowSplashStatus False",
                                     R"(LocalNotification {"title":"a \"b\"","content":"c","time_long":"9"})",
                                     "JoinQQGroup TRUE"));
    EXPECT_FALSE(Platform().JoinQQGroup("maybe"));
    ExpectLogged("is not true or false: 'maybe'");
}

}  // namespace
}  // namespace KF
