/*
 * Plays the game shell from boot to open forms and checks what a player would see, the state it
 * reports and what it logs. Tests boot with Start, or with Launch where a fault has to be planted
 * while the loading screen is still up. They act by tapping node paths or by calling the shell's
 * singletons, let time pass with Wait, and then read texts, depths and State. Broken assets are
 * put into the asset cache under the real asset path, so they must be in place before the loader
 * asks for that path. A further Start within a test serves as a restart that keeps what was
 * stored.
 */
#include "app/localization/LocalizationComponent.h"
#include "app/setting/SettingComponent.h"
#include "app/ui/UIForm.h"
#include "engine/io/AssetCache.h"
#include "engine/io/Files.h"
#include "engine/io/TextAsset.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "game/Constant.h"
#include "game/forms/common/ConfirmData.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/KFForm.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"
#include "game/shell/UIExtension.h"
#include "game/shell/UiManager.h"
#include "game/shell/localization/LocalizationJsonHelper.h"
#include "game/shell/localization/SettingManager.h"
#include "game/shell/localization/XmlLocalizationHelper.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using ShellTest = Testing::PlayTest;

/// Empty while the loading screen shows no failure.
std::string LoadingFailure() {
    // Visibility decides, not content: a hidden node counts as no failure whatever text it holds,
    // so a matching text also proves that the message is on show.
    const auto& message = Scene::Current().Root().At<Text>("Builtin/UI/UI Form Instances/LoadingLayer/Failure/Text");
    return message.IsActiveAndEnabled() ? message.GetText() : "";
}

// Three questions compete for one form. The second is asked from inside the answer to the first
// and must appear; the third comes while the first is on show and must be dropped, not queued.
TEST_F(ShellTest, AnAnswerMayAskAgainAndALaterQuestionDoesNotTakeOver) {
    Start();
    std::vector<std::string> answers;
    // A single question has no refusal, which is why BtnNo is expected to be hidden for "Again?".
    const auto ask = [](std::string text, std::function<void(bool)> action, bool isSingle) {
        UiManager::Instance().OpenForm(UIFormId::ConfirmForm, ConfirmData::Create(text, action, "Yes", isSingle));
    };
    // The action captures ask and answers by reference, so both have to outlive the form that
    // calls it.
    ask(
        "First?",
        [&](bool yes) {
            answers.push_back(fmt::format("first {}", yes));
            ask(
                "Again?", [&](bool again) { answers.push_back(fmt::format("again {}", again)); }, true);
        },
        false);
    Wait(0.5);
    // Asked while "First?" is still open. Its text must not replace the one on show, and its
    // action must not run, so "intruder" is missing from the answers at the end.
    ask(
        "Intruder?", [&](bool) { answers.emplace_back("intruder"); }, false);
    ExpectPresentable();
    // Refusing runs the first action with false, which records "first false" and opens the single
    // question before the next line reads the text.
    Tap("ConfirmForm/BtnNo");
    EXPECT_EQ(TextOf("ConfirmForm/TextTips"), "Again?");
    EXPECT_FALSE(IsShown("ConfirmForm/BtnNo"));
    Tap("ConfirmForm/BtnOkay");
    EXPECT_THAT(answers, ElementsAre("first false", "again true"));
    EXPECT_FALSE(IsOpen("ConfirmForm"));
}

// A form opened for a limited time must not have its old deadline applied to a later opening of
// the same form.
TEST_F(ShellTest, TimedFormsCloseOnlyTheirOwnOpening) {
    Start();
    UiManager& ui = UiManager::Instance();
    ui.ShowTips("Hello");
    ui.OpenForm(UIFormId::ConnectingForm, 1.0f);
    Wait(0.5);
    EXPECT_EQ(TextOf("MsgDialog"), "Hello");
    ExpectPresentable();
    // Closed by hand after 0.5 of its 1.0 seconds and opened again without a limit. The wait of 2
    // runs past the first deadline, so a timer left over from the first opening would close the
    // second.
    ui.CloseForm(UIFormId::ConnectingForm);
    ui.OpenForm(UIFormId::ConnectingForm);
    Wait(2);
    // The match is exact: the tip has gone by itself, while the connecting form is still there.
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "HomeForm", "ConnectingForm"));
}

TEST_F(ShellTest, FormsSortByDepthFadeOutAndCanBeCancelled) {
    Start();
    UiManager& ui = UiManager::Instance();
    ui.OpenForm(UIFormId::LoginForm);
    // Closed with no Wait after the opening, so the request is cancelled before the form has come
    // up.
    ui.CloseForm(UIFormId::LoginForm);
    ui.OpenForm(UIFormId::ConnectingForm);
    ui.OpenForm(UIFormId::ConnectNetworkForm);
    Wait(0.1);
    EXPECT_FALSE(IsOpen("LoginForm"));
    KFForm& upper = *ui.GetForm(UIFormId::ConnectNetworkForm);
    // With two forms open the upper one stands two steps of 100 above -20000. Once the lower one
    // closes, it moves down to a single step.
    EXPECT_EQ(upper.Depth(), -20000 + 200);

    const auto& gold = ui.GetForm(UIFormId::HomeForm)->GetNode().At<Canvas>("NodeTop/GoldNode");
    // PushNow has run its handlers by the time it returns, so the sorting order can be read
    // without a Wait.
    KFNotification::PushNow(nullptr, Notification::EventId_Home_Gold, Notification::Home_Gold_ShowAssetDepth);
    EXPECT_GT(gold.SortingOrder(), upper.Depth());
    KFNotification::PushNow(nullptr, Notification::EventId_Home_Gold, Notification::Home_Gold_ResetAssetDepth);
    EXPECT_LT(gold.SortingOrder(), upper.Depth());

    ui.CloseForm(UIFormId::ConnectingForm);
    EXPECT_EQ(upper.Depth(), -20000 + 100);
    upper.Close(false);
    Wait(0.5);
    // The fade ends before the form closes: after 0.5 seconds it is transparent but still open,
    // and after 1.1 it is gone. The reference upper is read only in the first of these stretches.
    EXPECT_EQ(upper.GetNode().Require<CanvasGroup>().Alpha(), 0);
    EXPECT_TRUE(IsOpen("ConnectNetworkForm"));
    Wait(0.6);
    EXPECT_FALSE(IsOpen("ConnectNetworkForm"));
}

// Closes home while its gold strip is raised, so that no reset message arrives to lower it.
TEST_F(ShellTest, TheGoldStripComesDownWhenTheHomeScreenCloses) {
    constexpr int kRaisedGoldOrder = 260;
    Start();
    UiManager& ui = UiManager::Instance();
    const auto& gold = ui.GetForm(UIFormId::HomeForm)->GetNode().At<Canvas>("NodeTop/GoldNode");
    const auto push = [](const char* key) { KFNotification::PushNow(nullptr, Notification::EventId_Home_Gold, key); };
    push(Notification::Home_Gold_ShowAssetDepth);
    // Raising twice must not add up, nor may it turn 260 into the order that a later reset returns
    // to.
    push(Notification::Home_Gold_ShowAssetDepth);
    EXPECT_EQ(gold.SortingOrder(), kRaisedGoldOrder);

    ui.CloseForm(UIFormId::HomeForm);
    Wait(0.5);
    ui.OpenForm(UIFormId::HomeForm);
    Wait(0.5);
    // The reference gold was taken before the close, so the test relies on the same node coming
    // back when home opens again.
    EXPECT_LT(gold.SortingOrder(), kRaisedGoldOrder) << "nothing is left to let it down";
    push(Notification::Home_Gold_ShowAssetDepth);
    push(Notification::Home_Gold_ResetAssetDepth);
    EXPECT_LT(gold.SortingOrder(), kRaisedGoldOrder);
}

// A reset must return the strip to the order that fits home's present depth, not to one remembered
// from an earlier opening.
TEST_F(ShellTest, TheGoldStripComesDownToTheDepthTheHomeScreenHasNow) {
    Start();
    UiManager& ui = UiManager::Instance();
    KFForm& home = *ui.GetForm(UIFormId::HomeForm);
    const auto& gold = home.GetNode().At<Canvas>("NodeTop/GoldNode");
    // Raises and resets in one go and expects the order to end where it began, at whatever depth
    // home has at the time of the call.
    const auto raiseAndRelease = [&] {
        const int before = gold.SortingOrder();
        KFNotification::PushNow(nullptr, Notification::EventId_Home_Gold, Notification::Home_Gold_ShowAssetDepth);
        KFNotification::PushNow(nullptr, Notification::EventId_Home_Gold, Notification::Home_Gold_ResetAssetDepth);
        EXPECT_EQ(gold.SortingOrder(), before);
    };
    // Copied as a number because home is a reference, and its Depth changes when the form is
    // opened again.
    const int lowerDepth = home.Depth();
    // Opened again over the login screen, home stands a step higher in its group; with that screen gone, a step lower.
    ui.OpenForm(UIFormId::LoginForm);
    ui.CloseForm(UIFormId::HomeForm);
    Wait(0.5);
    ui.OpenForm(UIFormId::HomeForm);
    Wait(0.5);
    // An ASSERT, since without a real change of depth the round after it would prove nothing.
    ASSERT_GT(home.Depth(), lowerDepth);
    raiseAndRelease();
    EXPECT_GT(gold.SortingOrder(), ui.GetForm(UIFormId::LoginForm)->Depth());

    ui.CloseForm(UIFormId::LoginForm);
    Wait(0.5);
    ASSERT_EQ(home.Depth(), lowerDepth);
    raiseAndRelease();
}

// SkinTryFreeForm and RateForm share a group with room for one form. The second is refused until
// the first is closed, and the closing frees the place at once, with no Wait between the calls.
TEST_F(ShellTest, TheThirdGroupShowsOneFormAndIsFreedByACancelledOne) {
    Start();
    UiManager& ui = UiManager::Instance();
    EXPECT_TRUE(ui.OpenForm(UIFormId::SkinTryFreeForm));
    EXPECT_FALSE(ui.OpenForm(UIFormId::RateForm));
    ui.CloseForm(UIFormId::SkinTryFreeForm);
    EXPECT_TRUE(ui.OpenForm(UIFormId::RateForm));
    ui.CloseForm(UIFormId::RateForm);
}

TEST_F(ShellTest, TheLoginScreenLeadsBackHome) {
    Start();
    KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateLogin);
    // The change of procedure takes a while, so the test waits for the form itself instead of for
    // a fixed time.
    Until("LoginForm");
    ExpectPresentable();
    EXPECT_FALSE(IsOpen("HomeForm"));
    Tap("LoginForm/BtnLogin");
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "HomeForm"));
}

// The guide appears on the start after the first game: the event is recorded in one run and takes
// effect in the next.
TEST_F(ShellTest, AfterTheFirstGameTheGuidePassesOneTapToTheBonus) {
    Start();
    StatisticsService::Instance().OnEvent(StatId::kLocalGameStart);
    Start();
    // The guide's mask lies exactly over the bonus button, so a tap on the mask is a tap at that
    // button's place. Other buttons, such as BtnLocal, take no clicks meanwhile.
    EXPECT_EQ(NodeAt("GuideForm/MaskUp")["rect"], NodeAt("HomeForm/BtnBonus")["rect"]);
    EXPECT_EQ(NodeAt("HomeForm/BtnLocal")["clickable"], false);
    Tap("GuideForm/MaskUp");
    EXPECT_TRUE(IsOpen("BonusForm"));
    EXPECT_FALSE(IsShown("GuideForm/MaskUp"));
}

TEST_F(ShellTest, ADamagedTableIsNamedOnTheLoadingScreen) {
    Launch();
    const std::string path = AssetUtility::GetDataTableAsset("RoomInfo", KFLoadType::Bytes);
    // Planted right after Launch, before the preload reads the table, so that the loader meets
    // this text in place of the real data.
    Assets::Cached(path, [] { return std::make_shared<TextAsset>("RoomInfo", "\x09oops"); });
    Wait(3);
    ExpectLogged("Can not load data table '" + path);
    ExpectLogged("Can not parse data");
    // The failure holds the game in the preload step, so it does not go on to home with a table
    // missing.
    EXPECT_EQ(State()["procedure"], "ProcedurePreload");
    EXPECT_THAT(LoadingFailure(), HasSubstr(path));
}

TEST_F(ShellTest, AHomeScreenThatWillNotOpenIsNamedOnTheLoadingScreen) {
    Launch();
    const std::string path = AssetUtility::GetUIFormAsset("HomeForm", "Home", "UI");
    // This layout parses but has no children. The failure therefore comes only when the form looks
    // for its nodes, and the log names ImgBg as one it could not find.
    Assets::Cached(path, [] { return Layout::Parse(R"(<HomeForm name="HomeForm"/>)"); });
    Wait(1);
    ExpectLogged("ImgBg");
    ExpectLogged("Can not open UI form '" + path);
    EXPECT_THAT(LoadingFailure(), HasSubstr(path));
}

TEST_F(ShellTest, ADamagedFileThatAFormNeedsIsNamedOnTheLoadingScreen) {
    for (const std::string name : {"UI/Widgets/veil.xml", "UI/Common/Atlas/Common_9Sprite.atlas"}) {
        SCOPED_TRACE(name);
        Launch();
        const std::string path = std::string(Assets::kResources) + name;
        // Keeps the first 40 characters, so the file exists but breaks off midway. The copy goes
        // to a path of its own and is laid over the real one, which stays untouched.
        Files::Write("/files/damaged", Files::Read(path).substr(0, 40));
        Files::Overlay(path, "/files/damaged");
        // Without this, a copy cached earlier could be served and the damaged file would not be
        // read.
        AssetCache::ForgetAll();
        Wait(3);
        ExpectLogged(path);
        EXPECT_EQ(LoadingFailure(), Localized("LoadFailedKey", path));
    }
}

TEST_F(ShellTest, AnAwaitedOpeningEndsWithItsOwnFormOrItsFailure) {
    Start();
    UIExtension::InitEvent();
    // The first round loads the form; the second opens it again after the close, by which time an
    // instance exists to be reused.
    for (const char* instance : {"loaded", "reused"}) {
        SCOPED_TRACE(instance);
        // Another form opens just ahead of the awaited one, so an await that ended with whichever
        // form came first would return the wrong one.
        UiManager::Instance().ShowTips("Not this one");
        const auto opening = UIExtension::AwaitOpenUIForm(UIFormId::ConnectingForm);
        Wait(0.1);
        ASSERT_TRUE(opening.IsCompleted());
        EXPECT_EQ(&opening.Result()->Logic(), UiManager::Instance().GetForm(UIFormId::ConnectingForm));
        UiManager::Instance().CloseForm(UIFormId::ConnectingForm);
        Wait(0.1);
    }

    // A bare node carries no form logic, so the asset loads but the opening fails.
    Assets::Cached(AssetUtility::GetUIFormAsset("RateForm", "Rate", "UI"), [] { return Layout::Parse("<Node/>"); });
    const auto failing = UIExtension::AwaitOpenUIForm(UIFormId::RateForm);
    Wait(0.1);
    ExpectLogged("has no UIFormLogic");
    ExpectLogged("RateForm");
    EXPECT_TRUE(failing.IsCompleted());
    // A failed opening still completes; the error comes out only when Result is called.
    EXPECT_THROW(failing.Result(), App::AppError);
    // This form shares its one-place group with RateForm, so it opens only if the failed opening
    // gave the place back.
    EXPECT_TRUE(UiManager::Instance().OpenForm(UIFormId::SkinTryFreeForm)) << "the group is free again";
}

TEST_F(ShellTest, TheGameSpeaksEnglishWhateverLanguageIsStored) {
    Start();
    // Each pair holds the stored language and what is stored after the restart. French is
    // rewritten to English, while Korean and the unknown Elvish stay as they are; the game speaks
    // English in all three rounds.
    for (const auto& [stored, kept] : {std::pair("French", "English"), {"Korean", "Korean"}, {"Elvish", "Elvish"}}) {
        GameEntry::Setting->SetString("Setting.Language", stored);
        Start();
        EXPECT_EQ(Do("setting Setting.Language")["value"], kept);
        EXPECT_EQ(GameEntry::Localization->GetLanguage(), App::Language::English);
    }
    ExpectLogged("language error ='Elvish'");
}

TEST_F(ShellTest, AnotherDictionaryReplacesTheTextsAndAMissingOneIsNamed) {
    Start();
    Assets::Cached(AssetUtility::GetDictionaryAsset("Other", KFLoadType::Json), [] {
        return std::make_shared<TextAsset>("Other", R"([{"Language": "English", "NeedMoreGoldKey": "Broke"}])");
    });
    SettingManager::Instance().LoadDictionary("Other");
    Wait(0.1);
    EXPECT_EQ(Localized("NeedMoreGoldKey"), "Broke");
    // Loading a dictionary replaces the earlier one as a whole: a key that the new one lacks is
    // gone, not kept from before.
    EXPECT_FALSE(GameEntry::Localization->HasRawString("VideoFailedKey"));

    SettingManager::Instance().LoadDictionary("Missing");
    Wait(0.1);
    ExpectLogged("Can not load dictionary '" + AssetUtility::GetDictionaryAsset("Missing", KFLoadType::Json));
}

TEST_F(ShellTest, BothDictionaryFormsTakeOnlyTheCurrentLanguage) {
    Start();
    App::LocalizationComponent& texts = *GameEntry::Localization;
    LocalizationJsonHelper json;
    XmlLocalizationHelper xml;
    // The language name is matched with its case: the entry for "english" is skipped, so A becomes
    // "a" and not "x".
    EXPECT_TRUE(json.ParseData(texts, R"([{"Language": "english", "A": "x"}, {"Language": "English", "A": "a"}])", {}));
    EXPECT_TRUE(xml.ParseData(texts,
                              R"(<Dictionaries><Dictionary Language="Korean"><String Key="B" Value="x"/></Dictionary>
        <Dictionary Language="English"><Note/><String Key="B" Value="b"/></Dictionary></Dictionaries>)",
                              {}));
    EXPECT_EQ(Localized("A") + Localized("B"), "ab");

    // ParseData adds to the texts already there, so a key that exists makes it fail.
    EXPECT_FALSE(json.ParseData(texts, R"([{"Language": "English", "A": "again"}])", {}));
    ExpectLogged("Can not add raw string with key 'A'");
    // In turn: an entry without a language, an entry that is no object, a root that is no list,
    // and text that breaks off.
    for (const char* bad : {R"([{"C": "c"}])", "[1]", "{}", "["}) EXPECT_FALSE(json.ParseData(texts, bad, {})) << bad;
    EXPECT_FALSE(xml.ParseData(texts, "<Dictionaries><Dictionary/></Dictionaries>", {}));
    ExpectLogged("Can not parse dictionary data");
}

TEST_F(ShellTest, MusicStartsMutedAndTheSwitchesLast) {
    Start();
    // PlaySound returns false for a sound whose group is muted, which is how music starts out.
    EXPECT_FALSE(SoundExtension::PlaySound(SoundId::kTableMusic));
    EXPECT_TRUE(SoundExtension::PlaySound(SoundId::kClick));
    SoundExtension::Mute("Music", false);
    SoundExtension::Mute("Sound", true);
    Start();
    EXPECT_EQ(SoundExtension::MusicInfoId(), SoundId::kHomeMusic);
    EXPECT_FALSE(SoundExtension::PlaySound(SoundId::kClick));
    // A group that does not exist counts as muted, and asking for it is logged.
    EXPECT_TRUE(SoundExtension::IsMuted("Speech"));
    ExpectLogged("Sound group 'Speech' is invalid.");
}

TEST_F(ShellTest, ATapClicksOnceWhetherTheButtonOrItsActionPlaysTheClick) {
    const auto clicksOf = [this](std::string_view path) {
        // Empties the trace, so that only sounds from this tap are counted.
        TakeTrace();
        Tap(path);
        Wait(0.1);
        return std::ranges::count_if(
            TakeTrace(), [](const Json& entry) { return entry.value("asset", "").ends_with("/click.ogg"); });
    };
    Start();
    // The actions of the settings button, the table's tile and the bid's buttons click; the close button's is silent.
    EXPECT_EQ(clicksOf("HomeForm/BtnSetting"), 1);
    EXPECT_EQ(clicksOf("SettingForm/BtnClose"), 1);
    EXPECT_EQ(clicksOf("HomeForm/BtnLocal"), 1);
    // The bid form comes up only after the table has been entered, hence the wait for it.
    Until("GameBidForm");
    Wait(0.5);
    EXPECT_EQ(clicksOf("GameBidForm/BtnAdd"), 1);
    EXPECT_EQ(clicksOf("GameBidForm/BtnConfirm"), 1);
}

}  // namespace
}  // namespace KF::Main
