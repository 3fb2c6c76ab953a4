/*
 * Works through a list of downloads from OnFrame, which gives the first few tasks a turn each
 * frame. A task starts its transfer on its first turn, writes to a file beside the target, and is
 * polled until that file can be moved into place. Failures come out of Advance as exceptions, and
 * OnFrame turns them into the failure event and drops the task. The bytes noted on each turn serve
 * both the pace check and the measured speed.
 */
#include "app/web/DownloadComponent.h"

#include <algorithm>

#include "app/core/AppError.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "engine/fields/Fields.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(DownloadComponent);

namespace {

constexpr double kSecondsPerSpeedSample = 0.5;

// "maps/a.zip" is written as "maps/a.zip.download", in the target's own folder.
std::string UnfinishedPathOf(const DownloadReport& download) {
    return download.DownloadPath + ".download";
}

}  // namespace

template <class Args>
void DownloadComponent::Fire(const Task& task, Args args) {
    // Assigns only the part that the events share, so a field such as ErrorMessage keeps what the
    // caller put there.
    static_cast<DownloadReport&>(args) = task.report;
    FireEvent(Managers::Get<EventComponent>(), this, std::move(args));
}

int DownloadComponent::AddDownload(std::string downloadPath, std::string downloadUri, DownloadOptions options) {
    // The task only waits here until OnFrame reaches it, so the caller has the id before the first
    // event is fired. Ids count up from 1.
    mTasks.push_back(
        {{++mLastSerialId, std::move(downloadPath), std::move(downloadUri), 0, std::move(options.userData)},
         options.longest,
         std::move(options.filter)});
    return mLastSerialId;
}

bool DownloadComponent::RemoveDownload(int serialId) {
    const auto task = std::ranges::find(mTasks, serialId, [](const Task& other) { return other.report.SerialId; });
    if (task == mTasks.end()) return false;
    Abandon(*task);
    mTasks.erase(task);
    return true;
}

float DownloadComponent::CurrentSpeed() const {
    // When the last sample gave 0, the unfinished one is used: 30,000 bytes in 0.2 s give 150,000
    // bytes a second.
    if (mCurrentSpeed > 0 || mBytesSinceMeasured == 0) return mCurrentSpeed;
    const double seconds = Time::UnscaledNow() - mMeasuredAt;
    return seconds > 0 ? static_cast<float>(static_cast<double>(mBytesSinceMeasured) / seconds) : 0;
}

void DownloadComponent::ListFields(Fields& fields) {
    fields("agentCount", mAgentCount);
    fields("lowestSpeed", mLowestSpeed);
    fields("slowSeconds", mSlowSeconds);
    fields("expectedSpeed", mExpectedSpeed);
}

void DownloadComponent::OnShutdown() {
    for (Task& task : mTasks) Abandon(task);
    mTasks.clear();
}

void DownloadComponent::OnFrame() {
    auto task = mTasks.begin();
    // Counts turns, not transfers. With 3 agents and 5 tasks, if the first task ends in this
    // frame, the second and third still get their turns, and the fourth starts in the next frame.
    // A count of 0 or less still lets one task through.
    for (int busy = 0; task != mTasks.end() && busy < std::max(mAgentCount, 1); ++busy) {
        try {
            task = Advance(*task) ? mTasks.erase(task) : std::next(task);
        } catch (const std::runtime_error& error) {
            DownloadFailureEventArgs failure;
            failure.ErrorMessage = error.what();
            Fire(*task, std::move(failure));
            // If Start threw before it made the transfer, there is nothing to clean up and this
            // does nothing.
            Abandon(*task);
            task = mTasks.erase(task);
        }
    }
    MeasureSpeed();
    // A download is polled until it has ended.
    if (!mTasks.empty()) FrameDemand::Next();
}

bool DownloadComponent::Advance(Task& task) {
    if (!task.http) Start(task);
    // Read before the progress. The transfer runs on another thread, and if it ended between the
    // two in the other order, its last bytes would be missing from the success event.
    const bool isDone = task.http->IsDone();
    NoteProgress(task);
    if (!isDone) {
        CheckPace(task);
        return false;
    }
    if (!task.http->Error().empty()) throw AppError(task.http->Error());
    // Moved before the event is fired, so that a listener finds the file at its final path.
    Files::Move(UnfinishedPathOf(task.report), task.report.DownloadPath);
    Fire<DownloadSuccessEventArgs>(task);
    return true;
}

void DownloadComponent::Start(Task& task) {
    const std::string path = UnfinishedPathOf(task.report);
    const std::filesystem::path file = Files::ResolveWritable(path);
    Files::CreateFolder(std::filesystem::path(path).parent_path().native());
    // The transfer and the deadline keep the pace of this moment, while CheckPace reads the
    // settings anew for each window.
    const HttpPace pace = Pace();
    task.http = std::make_shared<Http>(HttpRequest{.url = task.report.DownloadUri,
                                                   .saveTo = file,
                                                   .longestReply = task.longest,
                                                   .pace = pace,
                                                   .filter = task.filter});
    task.windowStart = Time::UnscaledNow();
    task.deadline = task.windowStart + std::chrono::duration<double>(pace.LongestFor(task.longest)).count();
    Fire<DownloadStartEventArgs>(task);
}

void DownloadComponent::NoteProgress(Task& task) {
    const int64_t gained = task.http->ReceivedBytes() - task.report.CurrentLength;
    // Frames in which nothing has arrived bring no update event.
    if (gained == 0) return;
    mBytesSinceMeasured += gained;
    task.report.CurrentLength += gained;
    Fire<DownloadUpdateEventArgs>(task);
}

/// The network's thread holds a transfer to the pace in real time. This holds it to it in the game's time too, which
/// runs faster than real time where the host steps the frames itself.
void DownloadComponent::CheckPace(Task& task) const {
    const HttpPace pace = Pace();
    const double now = Time::UnscaledNow();
    // Tested before the length, so a transfer that has all its bytes but doesn't finish still runs
    // out of time.
    if (now >= task.deadline) throw AppError(pace.TooLong(task.longest));
    // All has come, and the network's thread is finishing the file, which for a large one takes a while.
    if (task.report.CurrentLength >= task.longest) return;
    if (now < task.windowStart + static_cast<double>(pace.window.count())) return;
    // With a lowest rate of 1,000 and a window of 10 s, a gain of 9,999 bytes fails and 10,000
    // passes.
    if (task.report.CurrentLength - task.lengthAtWindowStart < pace.lowestRate * pace.window.count()) {
        throw AppError(task.http->HasAnswered() ? pace.TooSlow() : pace.NoAnswer());
    }
    // Windows follow one another and don't slide, so a stall is noticed only when the current
    // window is over.
    task.windowStart = now;
    task.lengthAtWindowStart = task.report.CurrentLength;
}

HttpPace DownloadComponent::Pace() const {
    // A window of 0 s would ask for 0 bytes, and CheckPace would then let a stalled download go on
    // until its deadline.
    return {mLowestSpeed, std::chrono::seconds(std::max(mSlowSeconds, 1)), mExpectedSpeed};
}

void DownloadComponent::MeasureSpeed() {
    const double seconds = Time::UnscaledNow() - mMeasuredAt;
    if (seconds < kSecondsPerSpeedSample) return;
    // Divides by the time that really passed, which may exceed the sample length: 60,000 bytes in
    // 0.6 s give 100,000 a second. A sample without bytes sets the speed to 0.
    mCurrentSpeed = static_cast<float>(static_cast<double>(std::exchange(mBytesSinceMeasured, 0)) / seconds);
    mMeasuredAt = Time::UnscaledNow();
}

void DownloadComponent::Abandon(Task& task) {
    // A task without a transfer has no unfinished file of its own, so nothing is deleted for it.
    // The transfer is let go before its file is deleted.
    if (!std::exchange(task.http, nullptr)) return;
    try {
        Files::Delete(UnfinishedPathOf(task.report));
    } catch (const FileError&) {
        // Overwritten by the next try.
    }
}

}  // namespace App
