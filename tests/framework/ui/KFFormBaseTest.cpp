/*
 * Opens a small form from a form info row and checks its texts, its instances and its height on a
 * screen with a notch. Speak changes the language and the dictionary and announces it at once, so
 * the labels can be read straight after it. Open asks for the form and steps a frame before
 * looking it up. Tests that need a second instance of the same row first set mInfo to allow it.
 */
#include "app/localization/LocalizationComponent.h"
#include "app/ui/UIComponent.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFNotification.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/KFFormBase.h"
#include "framework/ui/KFUIFormInfoBase.h"
#include "framework/ui/UIExtensionBase.h"
#include "framework/ui/UILocalization.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/RecordingShell.h"

namespace KF {
namespace {

class GreetingForm : public KFFormBase {
    void OnInit(const std::any& userData) override {
        KFFormBase::OnInit(userData);
        InitForm();
    }
};

ENGINE_COMPONENT(GreetingForm);

class KFFormBaseTest : public Testing::FrameworkTest {
protected:
    KFFormBaseTest() {
        // The leading steps lead out of the folder that asset names start from and into the tests'
        // own fixtures.
        mInfo.SetAssetName("../../../../Fixtures/GreetingForm");
        mInfo.SetUIGroupName("Default");
    }

    static App::UIComponent& UI() { return *GameEntryBase::UI; }
    static std::string Shown(const Engine::Node& label) { return label.Require<Engine::Text>().GetText(); }

    static void Speak(App::Language language, std::string_view greeting) {
        GameEntryBase::Localization->SetLanguage(language);
        GameEntryBase::Localization->RemoveAllRawStrings();
        GameEntryBase::Localization->AddRawString("GreetingKey", greeting);
        // The announcement comes last, because listeners read their texts from the dictionary
        // while it runs. Sent earlier, it would make them look up the old strings.
        KFNotification::PushNow(nullptr, KFConstant::Notification::EID_UI_BASE, KFConstant::Notification::LANGUAGE);
    }

    KFFormBase& Open() {
        UIExtensionBase::OpenUIForm(UI(), mInfo);
        Step();
        return *Engine::Handle(UIExtensionBase::GetUIForm(UI(), mInfo));
    }

    KFUIFormInfoBase mInfo;
};

TEST_F(KFFormBaseTest, TextsFollowTheLanguageWhileOpenAndCatchUpAtTheNextOpening) {
    Speak(App::Language::English, "Hello");
    KFFormBase& form = Open();
    Engine::Node& label = form.GetNode().At("Label");
    EXPECT_EQ(Shown(label), "Hello");
    // The dictionary changes but the language does not, so the announcement must leave the label
    // as it was.
    Speak(App::Language::English, "Same language");
    EXPECT_EQ(Shown(label), "Hello");

    // The clone joins after the form has opened and is not among the texts the form keeps up to
    // date, so French reaches the label alone. ReLocalization takes it in, which shows below,
    // where it reads "Salut".
    const Engine::Node& late = label.Clone(&form.GetNode());
    Speak(App::Language::French, "Salut");
    EXPECT_EQ(Shown(label), "Salut");
    EXPECT_EQ(Shown(late), "Hello");
    form.ReLocalization();

    UI().CloseUIForm(form.GetUIForm());
    Step();
    // A closed form does not follow the language. Its node is kept, though, so the label
    // references stay good and opening it again brings the texts up to date.
    Speak(App::Language::German, "Hallo");
    EXPECT_EQ(Shown(late), "Salut");
    Open();
    EXPECT_EQ(Shown(late), "Hallo");

    // An empty key is logged and leaves the text that was there.
    label.Require<UILocalization>().SetKey("");
    ExpectLogged("Key is null or empty!");
    EXPECT_EQ(Shown(label), "Hallo");
}

TEST_F(KFFormBaseTest, AKeyThatTheDictionaryLacksIsReportedWithItsPlace) {
    // No Speak comes first, so the dictionary has no GreetingKey. The log must name the key and
    // the layout file with the line of the label.
    Open();
    ExpectLogged("GreetingForm.xml:5");
    ExpectLogged("GreetingKey");
}

TEST_F(KFFormBaseTest, ASingleInstanceRowOpensOnce) {
    Speak(App::Language::English, "Hello");
    EXPECT_TRUE(UIExtensionBase::OpenUIForm(UI(), mInfo));
    // No frame has passed, so the first opening is still under way; it has to count already, or
    // two forms would appear. The third try meets the form when it is open.
    EXPECT_FALSE(UIExtensionBase::OpenUIForm(UI(), mInfo));
    Step();
    EXPECT_FALSE(UIExtensionBase::OpenUIForm(UI(), mInfo));
    EXPECT_TRUE(UIExtensionBase::HasUIForm(UI(), mInfo, "Default"));
    EXPECT_FALSE(UIExtensionBase::HasUIForm(UI(), mInfo, "Nowhere"));
    mInfo.SetAllowMultiInstance(true);
    KFFormBase& form = Open();
    EXPECT_EQ(UIExtensionBase::GetUIForms(UI(), mInfo).size(), 2U);

    int clicks = 0;
    // Without the last argument a node that has no button gives an empty result, and the listener
    // must not be kept. With true the same node yields a button, and a single click counts once.
    EXPECT_FALSE(form.AddButtonListener("BgImage", [&] { ++clicks; }));
    form.AddButtonListener(
            "BgImage", [&] { ++clicks; }, true)
        ->Clicked()
        .Emit();
    EXPECT_EQ(clicks, 1);
}

TEST_F(KFFormBaseTest, OnlyAnUprightScreenWithANotchLowersTheFormAndNotItsBackground) {
    const auto shell = std::make_shared<Testing::RecordingShell>();
    shell->answer = [](const auto& call) {
        // The shell says yes to the notch question alone; every other call gets an empty value.
        return call.method == "isIphoneX" ? Engine::JavaValue(true) : Engine::JavaValue();
    };
    Engine::Host().java = shell;
    Engine::Host().device.platform = Engine::DevicePlatform::Android;
    GameEntryBase::Platform = Engine::Node::Create("Platform").AddComponent<PlatformComponentBase>();
    Speak(App::Language::English, "Hello");
    mInfo.SetAllowMultiInstance(true);
    // The notch is there, but the screen is not upright, so the form keeps its full height.
    EXPECT_EQ(Open().GetRect().Size().y, 720);

    Engine::Host().device.orientation = Engine::ScreenOrientation::Portrait;
    const KFFormBase& form = Open();
    // An upright screen takes 44 off the form, leaving 676, while the background still covers all
    // 720.
    EXPECT_EQ(form.GetRect().Size().y, 720 - 44);
    EXPECT_EQ(form.GetNode().At("BgImage").GetRect().Size().y, 720);
}

}  // namespace
}  // namespace KF
