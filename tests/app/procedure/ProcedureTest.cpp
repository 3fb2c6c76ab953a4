/*
 * Runs two small procedures through the real component and compares the trace they leave. The
 * first sets data and changes to the second, which reports the data on entering and the shutdown
 * flag on leaving.
 */
#include "app/procedure/ProcedureComponent.h"
#include "engine/fields/Json.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

std::string gProcedureSteps;

class SecondProcedure : public ProcedureBase {
    void OnEnter(Fsm& owner) override { gProcedureSteps += fmt::format("enter:{} ", owner.GetData<int>("GameMode")); }
    void OnLeave(Fsm&, bool isShutdown) override { gProcedureSteps += isShutdown ? "shutdown" : "leave"; }
};

class FirstProcedure : public ProcedureBase {
    // Assigns instead of appending, so that the trace starts afresh.
    void OnEnter(Fsm&) override { gProcedureSteps = "first "; }
    void OnUpdate(Fsm& owner, float, float) override {
        // A refused change must leave the machine able to make the valid one below.
        EXPECT_ANY_THROW(owner.ChangeState("Nowhere"));
        owner.SetData("GameMode", 2);
        owner.ChangeState<SecondProcedure>();
    }
    // The second procedure must be entered in spite of this.
    void OnLeave(Fsm&, bool) override { throw std::runtime_error("leaving failed"); }
};

APP_PROCEDURE(FirstProcedure);
APP_PROCEDURE(SecondProcedure);

using ProcedureTest = Testing::AppTest;

TEST_F(ProcedureTest, RunsFromTheEntranceToTheShutdownThoughALeaveThrows) {
    auto& procedures = Get<ProcedureComponent>();
    // The entrance is listed second, to show that the name decides and not the order.
    Engine::FromJsonOverwrite(R"({"procedures": ["SecondProcedure", "FirstProcedure"], "entrance": "FirstProcedure"})",
                              procedures);
    Step();
    EXPECT_EQ(procedures.CurrentProcedureName(), "FirstProcedure");
    Step();
    EXPECT_EQ(procedures.CurrentProcedureName(), "SecondProcedure");
    ExpectLogged("leaving failed");
    Restart();
    // The 2 is the GameMode set by the first procedure, and the last word shows that the restart
    // left the second with isShutdown true.
    EXPECT_EQ(gProcedureSteps, "first enter:2 shutdown");
}

TEST_F(ProcedureTest, AnUnknownProcedureIsNamedOnce) {
    Engine::FromJsonOverwrite(R"({"procedures": ["Missing"], "entrance": "Missing"})", Get<ProcedureComponent>());
    Step();
    ExpectLogged("no procedure 'Missing'");
    // Two more frames must not log the error again.
    Step(2);
}

}  // namespace
}  // namespace App
