/*
 * Tests the drive interface, through which the other tests play, and the two programs built on the
 * same code. Inside the process, commands go through Do, Try and Until, and a refused one must
 * leave the state alone. RunProgram starts a real program in the data folder instead, and its exit
 * status and combined output are checked. Those runs cover repeatability by seed, bad options and
 * the lock on the data.
 */
#include <fstream>

#include "engine/io/DataLock.h"
#include "engine/layout/Layout.h"
#include "tests/support/PlayTest.h"
#include "tests/support/RunCommand.h"
#include "tools/drive/Inspector.h"

namespace Drive {
namespace {

using testing::HasSubstr;

class DriveTest : public Testing::PlayTest {
protected:
    /// Runs a program of the build without a display, in the data folder. Both of its outputs are caught.
    Testing::CommandResult RunProgram(std::string_view commandLine, std::string_view input = {}) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the command reads it.
        std::ofstream(mData.Path() / "input") << input;
        // The folders are quoted but the command line is not, so the shell splits it into program
        // and options. Unsetting both display variables keeps a desktop session from making a
        // difference.
        return Testing::RunCommand(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}'/{} <input 2>&1",
                                               mData.Path().string(), Testing::BuildFolder().string(), commandLine));
    }
};

TEST_F(DriveTest, ABadCommandIsAnsweredAndChangesNothing) {
    Start();
    const Json before = State();
    for (const char* command :
         {"", "dance", "wait", "wait -1", "wait nan", "until", "tap HomeForm/Nothing", "tap ShopForm/BtnClose",
          "tap HomeForm/Logo", "press 1", "type Ann", "open Nothing", "open HomeForm", "send LoginData {}", "ads maybe",
          "clock -5", "setting", "shot /no/such/folder.png", "tree Nothing"}) {
        // Try returns the refusal as a reply, so the loop can go through the whole list.
        const Json reply = Try(command);
        EXPECT_EQ(reply["ok"], false) << command;
        EXPECT_NE(reply.value("error", ""), "") << command;
    }
    // Compared once at the end, so a change by any of the commands shows.
    EXPECT_EQ(State(), before);
}

TEST_F(DriveTest, ATapGoesThroughTheHitTest) {
    Start();
    EXPECT_EQ(NodeAt("HomeForm/Toggle3")["clickable"], true);
    Do("open ConnectNetworkForm");
    // ShopForm is not open, so the answer also shows that Until reports the form it found and not
    // the first one named.
    EXPECT_EQ(Until("ShopForm ConnectNetworkForm"), "ConnectNetworkForm");
    EXPECT_EQ(NodeAt("HomeForm/Toggle3")["clickable"], false);
    EXPECT_THAT(Try("tap HomeForm/Toggle3").value("error", ""), HasSubstr("would land on ConnectNetworkForm"));
    // Drops the earlier entries, so that entry 0 below is the closing of the form.
    TakeTrace();
    Tap("ConnectNetworkForm/OkBtn");
    EXPECT_EQ(TakeTrace().at(0)["open"], false);
}

TEST_F(DriveTest, AFormThatItsProcedureOpensIsReachedThroughItFromHomeOnly) {
    Start();
    // The command does not lay the form over home but enters the procedure that owns it, as the
    // state below confirms.
    Do("open LoginForm");
    Until("LoginForm");
    EXPECT_EQ(State()["procedure"], "ProcedureLogin");
    Tap("LoginForm/BtnLogin");
    Until("HomeForm");
    EXPECT_FALSE(IsOpen("LoginForm"));

    Do("open GameForm");
    Until("GameBidForm");
    EXPECT_EQ(State()["procedure"], "ProcedureGame");
    // The game is running now, so the same command that worked from home is refused.
    EXPECT_THAT(Try("open LoginForm").value("error", ""), HasSubstr("only from the home screen"));
}

TEST_F(DriveTest, ATextIsMeasuredAsItIsDrawn) {
    Start();
    Engine::Layout::Parse(R"(<Node scale="0.5">
        <Text name="Upright" text="Sale" fontSize="40" size="160 48"/>
        <Text name="Turned" text="Sale" fontSize="40" size="160 48" scale="0.9" rotation="45"/>
      </Node>)")
        ->Instantiate(&Inspector::Find("HomeForm"))
        .SetName("Tags");
    Wait(0.1);
    // The scales multiply along the parents: 40 x 0.5 = 20, and with the node's own 0.9 it is 18.
    // The rotation must not change the size.
    EXPECT_NEAR(NodeAt("HomeForm/Tags/Upright")["fontSize"].get<double>(), 20, 0.01);
    EXPECT_NEAR(NodeAt("HomeForm/Tags/Turned")["fontSize"].get<double>(), 18, 0.01);
}

TEST_F(DriveTest, TheProgramAnswersLineForLineAndRepeatsItself) {
    // Eight commands, one of them nonsense, which must be answered with a line of its own like the
    // rest.
    const std::string script = "until HomeForm\nnonsense\nwait 1\ntap HomeForm/BtnLocal\nwait 8\nstate\ntree\ntrace\n";
    const auto first = RunProgram("drive --seed 7", script);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(std::ranges::count(first.output, '\n'), 8);
    // The same seed must repeat the output to the byte, and another seed must change it, or the
    // option would have no effect.
    EXPECT_EQ(RunProgram("drive --seed 7", script).output, first.output);
    EXPECT_NE(RunProgram("drive --seed 8", script).output, first.output);
}

TEST_F(DriveTest, ABadOptionGetsOneLineThatNamesIt) {
    struct Case {
        std::string options, config, named;
    };
    // The third field is the text that the message must contain. "input" names the plain file that
    // RunProgram writes, so it cannot serve as a data folder, and missing.json is not created at
    // all.
    const Case cases[] = {
        {"--size 12x", "", "--size"},
        {"--seed -1", "", "--seed"},
        {"--now 2026-02-30T00:00:00Z", "", "--now"},
        {"--colour", "", "--colour"},
        {"--data-dir input", "", "--data-dir"},
        {"--config missing.json", "", "missing.json"},
        {"--config c.json", "{", "c.json"},
        {"--config c.json", R"({"network": "pigeon"})", "network"},
        {"--config c.json", R"({"entrnace": "ProcedureLaunch"})", "entrnace"},
        {"--config c.json", R"({"KFConfig": {"LoadType": "text"}})", "KFConfig.LoadType"},
        {"--config c.json", R"({"custom": {"IsGM": []}})", "custom.IsGM"},
        {"--config c.json", R"({"shell": {"ads": "many"}})", "ads"},
    };
    for (const std::string program : {"drive", "thirteen-tricks"}) {
        for (const auto& [options, config, named] : cases) {
            // Written anew for each case, so no configuration carries over from the one before.
            std::ofstream(mData.Path() / "c.json") << config;
            const auto result = RunProgram(program + " " + options);
            // Status 2 stands for a bad option or configuration; data already in use gives 1, as
            // the next test shows.
            EXPECT_EQ(result.status, 2) << result.output;
            EXPECT_THAT(result.output, HasSubstr(named));
            EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        }
        EXPECT_THAT(RunProgram(program + " --help").output, HasSubstr("--data-dir"));
        EXPECT_THAT(RunProgram(program + " --version").output, testing::StartsWith("Thirteen Tricks 1."));
    }
}

TEST_F(DriveTest, ASecondProcessOnTheSameDataIsToldSo) {
    // Holds the lock until the test ends. The program runs inside the data folder, so "." is the
    // same place.
    const Engine::DataLock first(mData.Path());
    const auto second = RunProgram("thirteen-tricks --data-dir .");
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output, HasSubstr("already"));
}

}  // namespace
}  // namespace Drive
