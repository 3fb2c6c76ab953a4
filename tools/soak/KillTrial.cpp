/*
 * Measures how much play is lost when the game is killed without warning. Each round forks a child
 * that plays on the trial's data folder and gains one gold a frame, noting in shared memory when
 * it reached each amount. The parent kills it at a random moment and then starts the game itself
 * on the same folder. The time of the amount it finds there, taken from the time of the last
 * amount noted, gives the loss in seconds.
 */
#include "tools/soak/KillTrial.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Machine.h"
#include "desktop/SystemClock.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/StartScene.h"
#include "tools/drive/Driver.h"

namespace Soak {

using namespace Engine;
using namespace std::chrono_literals;
using KF::Main::PlayerService;

/// Shared with the process that is killed: when the gold reached each of its latest amounts.
struct KillTrial::Progress {
    static constexpr int64_t kRemembered = 4096;

    // Set before gold, so it holds as soon as gold is no longer zero.
    std::atomic<int64_t> firstGold;
    std::atomic<int64_t> gold;
    // A ring indexed by the amount modulo its size: 5000 gold is at 904, where it replaces 904
    // gold.
    std::array<double, kRemembered> secondsAt;
};

void KillTrial::EarnForEver(Progress& progress) const {
    const auto manualClock = std::make_shared<ManualClock>(Desktop::Options().now);
    const auto clock = mRealTime ? std::shared_ptr<Clock>(std::make_shared<Desktop::SystemClock>()) : manualClock;
    Desktop::GameHost host({}, {.clock = clock,
                                .packageRoot = Desktop::Machine::PackageRoot(),
                                .dataRoot = mData.Path(),
                                .lockstep = !mRealTime});
    while (true) {
        if (mRealTime) std::this_thread::sleep_for(ManualClock::kFrame);
        manualClock->Advance(ManualClock::kFrame);
        host.GetRuntime().Step();
        if (KF::Main::StartScene::IsLoading()) continue;

        const int64_t gold = PlayerService::Instance().Data.Gold();
        if (progress.firstGold == 0) progress.firstGold = gold;
        // The time goes in before the amount is published, so the parent finds one for whatever
        // amount it reads.
        progress.secondsAt[gold % Progress::kRemembered] = std::chrono::duration<double>(clock->Monotonic()).count();
        progress.gold = gold;
        PlayerService::Instance().AddGold(1, false, true);
    }
}

int64_t KillTrial::GoldAtNextStart() const {
    Desktop::Options options;
    options.dataDir = mData.Path();
    Drive::Driver driver(options);
    driver.Execute("until HomeForm");
    const Json trace = driver.Execute("trace");
    for (const Json& entry : trace["entries"]) {
        if (entry["kind"] == "log") throw std::runtime_error("in the next start's log: " + entry.dump());
    }
    return PlayerService::Instance().Data.Gold();
}

double KillTrial::KillOnce() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("can not share memory");
    const std::shared_ptr<Progress> progress(new (memory) Progress(),
                                             [](Progress* shared) { munmap(shared, sizeof(Progress)); });

    const pid_t trial = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("can not start a process");
    if (child == 0) {
        // It never outlives a trial that is ended from outside, as by a test's time limit.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before the call above, no signal will come, and only the changed
        // parent id shows it.
        if (getppid() != trial) _exit(1);
        EarnForEver(*progress);
    }

    const int frames = mRandom.Range(0, 150);
    while (progress->gold == 0 || progress->gold < progress->firstGold + frames) {
        if (waitpid(child, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended by itself");
        std::this_thread::sleep_for(200us);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(mRandom.Range(0, 20000)));
    kill(child, SIGKILL);
    // Waits until the process is gone, since the next start opens the same folder.
    waitpid(child, nullptr, 0);

    const int64_t reached = progress->gold;
    // The kill can come after gold is added and saved but before it is published. With 501 in the
    // record and 500 published, the round counts as no loss.
    const int64_t kept = std::min(GoldAtNextStart(), reached);
    // Below the first amount no time was noted in this round, and 4096 or more back the slot has
    // been overwritten.
    if (kept < progress->firstGold || reached - kept >= Progress::kRemembered) {
        throw std::runtime_error(fmt::format("the gold fell from {} to {}", reached, kept));
    }
    const double lost =
        progress->secondsAt[reached % Progress::kRemembered] - progress->secondsAt[kept % Progress::kRemembered];
    if (lost > 1) throw std::runtime_error(fmt::format("the record was {:.2f} s behind", lost));
    return lost;
}

}  // namespace Soak
