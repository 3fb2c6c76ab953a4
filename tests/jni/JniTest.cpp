/*
 * Drives the platform bridge against real Java classes that write down the calls they receive.
 * Most tests run an operation through Bridge and compare the text that TakeCalls fetches from the
 * recorder. Others check value conversions, Java failures and messages coming back from Java.
 * Static state on the Java side outlives a single test, so a test that changes it has to put it
 * back.
 */
#include <nlohmann/json.hpp>

#include "engine/java/jni/JniBridge.h"
#include "framework/platform/bridge/JniComponent.h"
#include "framework/platform/records/NetLoginData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformScene.h"

namespace KF {
namespace {

using namespace Engine;
using testing::HasSubstr;
using Testing::Platform;
using testing::ThrowsMessage;

constexpr char kRecorderClass[] = "com.kf.engine.Recorder";

std::string TakeCalls() {
    // Taking also empties the record, so a result covers just the calls since the last one.
    // std::get throws if Java returns something other than text.
    return std::get<std::string>(Java().CallStatic(kRecorderClass, "take", {}, JavaResult::Text));
}

std::string Describe(const JavaObject& object) {
    return std::get<std::string>(
        Java().CallStatic(kRecorderClass, "describe", {object.As("java.lang.Object")}, JavaResult::Text));
}

PlatformInterface& Bridge() {
    return Platform().Platform();
}

class JniTest : public Testing::EngineTest {
protected:
    void Configure(Environment& environment) override {
        const std::array classPath{Testing::BuildFolder() / "JavaClasses", Testing::BuildFolder() / "json.jar"};
        // The class path holds the compiled test classes and the JSON library they use.
        environment.java = MakeJniBridge(classPath);
    }

    void Populate() override {
        Testing::BuildPlatformScene();
        // Throws away whatever was recorded before, so that the check below sees just what the
        // first Bridge call creates: the service object, then the jni object.
        TakeCalls();
        Bridge();
        EXPECT_EQ(TakeCalls(), "service.<init>()\njni.<init>()");
    }
};

TEST_F(JniTest, EachOperationArrivesAtItsMethod) {
    // Lambdas without captures turn into plain function pointers, so a case can use only global
    // functions. The order matters: the first GetVersionCode asks Java and gets 57, the second
    // answers from memory and expects no call. An empty text means that the operation does not
    // reach Java. Some values change on the way, as Vibrate(100) arrives as 300, and enums arrive
    // as their numbers.
    const std::pair<void (*)(), std::string_view> cases[] = {
        {[] { Bridge().InitSdk(0); }, "service.initSdk(0)"},
        {[] { Bridge().HideLogo(); }, "service.hideLogo()"},
        {[] { Bridge().Vibrate(100); }, "service.vibrate(300)"},
        {[] { EXPECT_TRUE(Bridge().IsIphoneX()); }, "jni.isIphoneX()"},
        {[] { EXPECT_EQ(Bridge().GetChannel(), "store"); }, "jni.getChannel()"},
        {[] { Bridge().Login(2); }, "service.onLogin(2)"},
        {[] { EXPECT_TRUE(Bridge().IsVisitor()); }, "service.isVisitor()"},
        {[] { EXPECT_TRUE(Bridge().CheckAd(AdsType::AT_Interstitial, "p")); }, "jni.checkAd(3, 'p')"},
        {[] { Bridge().ShowAd(AdsType::AT_RewardVideo, "p", 5, 6); }, "jni.showAd(4, 'p', 5, 6)"},
        {[] { Bridge().CloseAd(2); }, "jni.closeAd(2)"},
        {[] { EXPECT_FALSE(Bridge().CheckConfigAd("{}")); }, "jni.CheckConfigAd('{}')"},
        {[] { Bridge().ShowConfigAd("{}"); }, "jni.ShowConfigAd('{}')"},
        {[] { Bridge().CloseConfigAd("{}"); }, "jni.CloseConfigAd('{}')"},
        {[] { Bridge().ToPay(101, KFPayType::Sku); }, "jni.toPay(101, 2)"},
        {[] { Bridge().ToShare("a", "b", "c"); }, "service.toShare('a', 'b', 'c')"},
        {[] { Bridge().OnEventCount("a", "b"); }, "jni.onEventCount('a', 'b')"},
        {[] { Bridge().OnEventUserProperty("a", "b"); }, "jni.onEventUserProperty('a', 'b')"},
        {[] { Bridge().OnUserProperty("a", "b"); }, "jni.onUserProperty('a', 'b')"},
        {[] { Bridge().Rate(5); }, "service.rate(5)"},
        {[] { Bridge().CopyToClipboard("a"); }, "jni.customMethod('CopyTextToClipboard', 'a')"},
        {[] { Bridge().DownloadApp("a"); }, "service.downloadApp('a')"},
        {[] { Bridge().OnCheckHotfix(); }, "service.OnCheckHotfix()"},
        {[] { EXPECT_EQ(Bridge().GetVersionCode(), 57); }, "service.getVersionCode()"},
        {[] { EXPECT_EQ(Bridge().GetVersionCode(), 57); }, ""},
        {[] { Bridge().ExitGame(); }, "jni.customMethod('ExitGame', '')"},
        {[] { Bridge().OnLoginOut(); }, "service.OnLoginOut()"},
        {[] { Platform().ShowSavedGamesUI(); }, "jni.customMethod('ShowSavedGamesUI', null)"},
        {[] { Bridge().CustomProjectMethod("tell", "a"); }, "service.tell('a')"},
        {[] { EXPECT_EQ(Bridge().CustomMethodByString("a", "牌🂡"), "牌🂡"); }, "jni.customMethodByString('a', '牌🂡')"},
        {[] { EXPECT_EQ(Bridge().CustomProjectMethodByString("ask", "a"), "yes"); }, "service.ask('a')"},
        {[] { EXPECT_EQ(Bridge().GetAlbumPath(), ""); }, "service.getAlbumPath()"},
        {[] { Bridge().CheckSubscribse("a"); }, "service.subscribeState('a')"},
        {[] { Bridge().BuylyCatchException("a"); }, "service.buylyCatchException('a')"},
        {[] { Bridge().ChangeOrientation(Orientation::PORTRAIT); }, "service.ChangeOrientation(2)"},
        {[] { Bridge().StatOpenAppTime("a", "Wifi"); }, "service.StatOpenAppTime('a', 'Wifi')"},
        {[] { Bridge().CheckVersion(); }, ""},
        {[] { Bridge().OpenPrivateService("privacy"); }, ""},
        {[] { EXPECT_EQ(Bridge().GetIDFVAndUA(), ""); }, ""},
        {[] { Bridge().ShuShuEvent("a", "{}"); }, ""},
        {[] { Bridge().ShuShuPublicEvent("{}"); }, ""},
        {[] { Bridge().ShuShuActionPublicEvent("{}"); }, ""},
        {[] { Bridge().ShuShuUserProperties("{}"); }, ""},
        {[] { Bridge().SendGameWinNum(3); }, ""},
    };
    for (const auto& [operation, expected] : cases) {
        // The record is taken after each operation, so a stray call is blamed on the case that
        // made it.
        operation();
        EXPECT_EQ(TakeCalls(), expected);
    }
}

TEST_F(JniTest, AVersionCodeOfZeroIsAskedForAgain) {
    Java().CallStatic("com.kf.service.JniService", "setVersionCode", {0}, JavaResult::Void);
    // A component of its own starts without a remembered version code. It also creates both Java
    // objects again, which is why they open the record below.
    JniComponent bridge(JniComponent::kProjectClass);
    EXPECT_EQ(bridge.GetVersionCode(), 0);
    EXPECT_EQ(bridge.GetVersionCode(), 0);
    // Asked twice, it calls Java twice: zero counts as not known yet and is not kept.
    EXPECT_EQ(TakeCalls(), "service.<init>()\njni.<init>()\nservice.getVersionCode()\nservice.getVersionCode()");
    // The field is static in Java, and the test of all operations relies on 57.
    Java().CallStatic("com.kf.service.JniService", "setVersionCode", {57}, JavaResult::Void);
}

TEST_F(JniTest, ACrashRecordIsAThrowableWithItsFrames) {
    // Each line is taken apart into method, file and line number. The folder is dropped, so
    // "game/Game.cpp:12" becomes "Game.cpp:12".
    const std::vector<std::string> stack{"Game.Deal () (at game/Game.cpp:12)", "Table.Open () (at game/Table.cpp:7)"};
    Bridge().RecordCustomException("Oops", "why", stack);
    EXPECT_EQ(TakeCalls(),
              "jni.logException(java.lang.Exception: Oops:why, '[Game.Deal(Game.cpp:12), Table.Open(Table.cpp:7)]')");
}

TEST_F(JniTest, ConversionsMakeJavaObjects) {
    // The widening to int64_t comes before the shift, since 1 << 40 does not fit an int. In Java,
    // true becomes Integer 1, and the vector under "g" has no counterpart and is left out without
    // an error.
    const OrderedMap<std::string, std::any> values{{"a", 1},
                                                   {"b", int64_t(1) << 40},
                                                   {"c", 0.5f},
                                                   {"d", 0.25},
                                                   {"e", true},
                                                   {"f", std::string("text")},
                                                   {"g", std::vector<int>()}};
    EXPECT_EQ(Describe(JniComponent::ToShellHashMap(values)),
              "HashMap {a=Integer 1, b=Long 1099511627776, c=Float 0.5, d=Double 0.25, e=Integer 1, f=String text}");
    const ParamMap texts{{"k", "v"}};
    EXPECT_EQ(Describe(JniComponent::ToShellHashMap(&texts)), "HashMap {k=String v}");
    // A null map is accepted and gives an empty HashMap.
    EXPECT_EQ(Describe(JniComponent::ToShellHashMap(nullptr)), "HashMap {}");
    const JavaObject list = JniComponent::ToShellList(std::vector<std::string>{"2", "1"});
    EXPECT_EQ(Describe(list), "ArrayList [2, 1]");

    const Json json = ParseJson(R"({"n":[1,2]})");
    const JavaObject shellJson = JniComponent::ToShellJsonObject(json);
    EXPECT_EQ(Describe(shellJson), R"(JSONObject {"n":[1,2]})");
    // Going to Java and back must give an equal value, nested array included.
    EXPECT_EQ(JniComponent::JsonObjectFromShell(shellJson), json);
    // A Java object of another class is refused with an error rather than read as empty JSON.
    EXPECT_THROW(JniComponent::JsonObjectFromShell(list), FieldError);
}

TEST_F(JniTest, AFailureInJavaIsAnErrorOfTheCallAndTheNextOneWorks) {
    // Three ways to fail: the Java method throws, the method does not exist, and the class does
    // not exist. Each becomes a JavaError that names its cause.
    EXPECT_THAT([] { Bridge().CustomProjectMethod("fail", "no luck"); },
                ThrowsMessage<JavaError>(HasSubstr("no luck")));
    EXPECT_THAT([] { Bridge().CustomProjectMethod("absent", ""); }, ThrowsMessage<JavaError>(HasSubstr("absent")));
    EXPECT_THAT([] { JniComponent("com.kf.Absent"); }, ThrowsMessage<JavaError>(HasSubstr("com.kf.Absent")));
    // JNI allows hardly any call while a Java exception is pending, so this one works only if the
    // failures above were cleared.
    EXPECT_TRUE(Bridge().IsVisitor());
}

TEST_F(JniTest, AMessageFromAJavaThreadReachesTheComponentInTheNextFrame) {
    std::string openId;
    // The callback writes to a local variable by reference, so it has to run before the test ends.
    Platform().Login([&](const NetLoginData* account) { openId = account->OpenId(); }, 0);
    Bridge().CustomProjectMethod("logIn", R"({"openid":"🂡"})");
    // Still empty after the Java call has returned: the message waits for the next frame instead
    // of running the callback on the Java thread.
    EXPECT_EQ(openId, "");
    Step();
    // This character lies outside the basic plane, where JNI's modified UTF-8 differs from the
    // standard form, so a plain byte copy would garble it.
    EXPECT_EQ(openId, "🂡");
}

}  // namespace
}  // namespace KF
