/*
 * Opens and closes forms made from a fixture asset and checks how UIComponent orders, pauses,
 * reuses and discards them. ProbeForm writes each noted hook into one global string, which the
 * tests take and clear between steps. An opening is finished only by a later step, unless a closed
 * form can be reused. Serial ids count the openings from 1 in each test, so the expected texts
 * name forms by the order in which they were opened.
 */
#include "app/event/EventComponent.h"
#include "app/ui/UIComponent.h"
#include "engine/render/Texture.h"
#include "engine/time/Timer.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

const std::string kProbeAsset = "Fixtures/ProbeForm.xml";
std::string gFormSteps;

/// Notes its hooks, with the serial id, and runs the action that it is opened with.
class ProbeForm : public UIFormLogic {
public:
    using Action = std::function<void(ProbeForm&)>;

    int updates = 0;

private:
    // The third opening gives "init3 open3 ", for example, with a space after each entry.
    void Note(std::string_view hook) { gFormSteps += fmt::format("{}{} ", hook, GetUIForm().SerialId()); }
    void OnInit(const std::any&) override { Note("init"); }
    void OnOpen(const std::any& userData) override {
        UIFormLogic::OnOpen(userData);
        // Noted before the action runs, because the action may close the form or throw.
        Note("open");
        // The pointer form of any_cast gives null for an empty or different payload, so a form
        // opened without an action just opens.
        if (const auto* action = std::any_cast<Action>(&userData)) (*action)(*this);
    }
    void OnClose(bool isShutdown, const std::any& userData) override {
        Note(isShutdown ? "shutdown" : "close");
        UIFormLogic::OnClose(isShutdown, userData);
    }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnUpdate(float, float) override { ++updates; }
};

ENGINE_COMPONENT(ProbeForm);

class UIComponentTest : public Testing::AppTest {
protected:
    static UIComponent& UI() { return Get<UIComponent>(); }
    // Empties the string as it returns it, so an expectation sees only the hooks since the last
    // call.
    static std::string TakeSteps() { return std::exchange(gFormSteps, {}); }

    UIForm* Open(const std::string& group, bool pauseCovered = false, ProbeForm::Action action = {}) {
        // An empty function is sent as an empty any. Wrapped as an Action it would be found in
        // OnOpen, and calling it would throw.
        const int serialId = UI().OpenUIForm(kProbeAsset, group, pauseCovered, action ? std::any(action) : std::any());
        // The form is looked up by its id after the step, so the result is null if the opening
        // failed or the form closed itself.
        Step();
        return UI().GetUIForm(serialId);
    }

    void SetUp() override {
        AppTest::SetUp();
        // The string outlives a test, so hooks noted while the last one was torn down have to be
        // dropped.
        TakeSteps();
    }
};

TEST_F(UIComponentTest, AFormCoversAndMayPauseThoseBelowItInItsOwnGroupOnly) {
    UIForm* above = Open("Second");
    UIForm* bottom = Open("Default");
    TakeSteps();
    UIForm* top = Open("Default", true);
    // Only form 2 is covered. Form 1 is in another group and gets no hook.
    EXPECT_EQ(TakeSteps(), "init3 open3 reveal3 cover2 ");
    // The list goes by group and then upwards within it, so the form that was opened first comes
    // last.
    EXPECT_THAT(UI().GetAllLoadedUIForms(), testing::ElementsAre(bottom, top, above));
    EXPECT_EQ(top->DepthInUIGroup(), 2);
    EXPECT_EQ(top->GetNode().Name(), "ProbeForm(Clone)");
    EXPECT_FALSE(bottom->GetNode().IsActiveSelf());
    EXPECT_FALSE(above->IsCovered());

    auto& paused = static_cast<ProbeForm&>(bottom->Logic());
    // Counting starts anew here: the three paused steps must add nothing and the two after the
    // close add 2.
    paused.updates = 0;
    Step(3);
    UI().CloseUIForm(*top);
    Step(2);
    EXPECT_EQ(TakeSteps(), "cover3 close3 reveal2 ");
    EXPECT_EQ(paused.updates, 2);
    EXPECT_TRUE(bottom->GetNode().IsActiveSelf());

    // The groups shut down in the other order than they are listed: form 1 in "Second" goes before
    // form 2 in "Default".
    Restart();
    EXPECT_EQ(TakeSteps(), "cover1 shutdown1 cover2 shutdown2 ");
}

TEST_F(UIComponentTest, AClosedFormIsOpenedAgainWithoutWhatItsLastOpeningStarted) {
    UIForm* first = Open("Default");
    // Bound to this opening. The wait at the end runs past 0.1 s with the form open again, so a
    // timer that survived the close would fail the test.
    const auto timer = Engine::Timer::Register(first->Logic().WhileOpen(), 0.1f, [] { ADD_FAILURE(); });
    EXPECT_TRUE(UI().CloseUIForm(*first));
    EXPECT_FALSE(UI().CloseUIForm(*first));
    Step();
    TakeSteps();

    // The same object comes back at once, with no step for loading and no second "init", but under
    // the new serial id 2.
    EXPECT_EQ(UI().GetUIForm(UI().OpenUIForm(kProbeAsset, "Third")), first);
    EXPECT_EQ(TakeSteps(), "open2 reveal2 ");
    EXPECT_EQ(first->GetNode().Parent(), &UI().GetUIGroup("Third")->Helper().GetNode());
    Wait(0.2);
}

TEST_F(UIComponentTest, TheOpenFormsKeepThePicturesOfTheirHiddenPartsAndAClosedOneNone) {
    // The test keeps its own reference, so the pointer compared below stays valid after the forms
    // are closed.
    const auto picture = std::make_shared<Engine::Texture>("Picture", Engine::Bitmap(2, 2));
    const auto kept = [] {
        std::vector<const Engine::Texture*> pictures;
        UI().ListPictures(pictures);
        return pictures;
    };
    UIForm* form = Open("Default", false, [&](ProbeForm& probe) {
        Engine::Node& hidden = Engine::Node::Create("Hidden", &probe.GetNode());
        hidden.AddComponent<Engine::RawImage>().SetTexture(picture);
        hidden.SetActive(false);
    });
    // Pausing the lower form switches off its node, so the picture now sits below two inactive
    // nodes and must still be listed.
    UIForm* cover = Open("Default", true);
    EXPECT_FALSE(form->GetNode().IsActiveSelf());
    EXPECT_THAT(kept(), testing::Contains(picture.get()));

    UI().CloseUIForm(*form);
    UI().CloseUIForm(*cover);
    EXPECT_THAT(kept(), testing::Not(testing::Contains(picture.get())));
}

TEST_F(UIComponentTest, ClosingALoadingFormCancelsIt) {
    // No step follows, so the form is still loading when it is closed by its id.
    const int serialId = UI().OpenUIForm(kProbeAsset, "Default");
    EXPECT_TRUE(UI().IsLoadingUIForm(kProbeAsset));
    EXPECT_TRUE(UI().CloseUIForm(serialId));
    Step(2);
    EXPECT_FALSE(UI().IsLoadingUIForm(kProbeAsset));
    // Not even "init" was noted: the cancelled form was never set up.
    EXPECT_EQ(TakeSteps(), "");
}

TEST_F(UIComponentTest, AFormMayCloseItselfAsItOpens) {
    UIForm* below = Open("Default");
    // The close runs inside OnOpen, while the opening is still under way. The form below must not
    // stay paused by a form that is gone.
    EXPECT_FALSE(Open("Default", true, [](ProbeForm& form) { UI().CloseUIForm(form.GetUIForm()); }));
    EXPECT_THAT(UI().GetAllLoadedUIForms(), testing::ElementsAre(below));
    EXPECT_FALSE(below->IsPaused());
}

TEST_F(UIComponentTest, EveryFailedOpeningIsReportedAndLeavesNothingBehind) {
    std::vector<int> failed;
    Get<EventComponent>().Subscribe(
        OpenUIFormFailureEventArgs::EventId,
        {mOwner, [&](const EventArgs& args) {
             failed.push_back(static_cast<const OpenUIFormFailureEventArgs&>(args).SerialId);
         }});
    // Four causes in turn: an unknown group, a missing asset, an asset without a form logic, and a
    // payload that throws in OnOpen. Each uses up a serial id, which the failure event carries.
    UI().OpenUIForm(kProbeAsset, "Nowhere");
    UI().OpenUIForm("Fixtures/Absent.xml", "Default");
    UI().OpenUIForm("Fixtures/Prop.xml", "Default");
    Open("Default", false, [](ProbeForm&) { throw std::runtime_error("bad payload"); });
    Step();

    EXPECT_THAT(failed, testing::ElementsAre(1, 2, 3, 4));
    // The fourth form already had a node when its action threw, so that node must have been
    // removed again.
    EXPECT_EQ(UI().GetUIGroup("Default")->Helper().GetNode().ChildCount(), 0);
    for (const char* text : {"'Nowhere'", "Absent.xml", "has no UIFormLogic", "bad payload", "Can not open UI form"}) {
        ExpectLogged(text);
    }
}

}  // namespace
}  // namespace App
