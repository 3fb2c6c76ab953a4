#pragma once

#include <any>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "app/core/Manager.h"
#include "app/event/EventArgs.h"
#include "engine/net/Http.h"

namespace App {

/// What each of the four download events tells.
struct DownloadReport {
    int SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    int64_t CurrentLength = 0;
    std::any UserData;
};

struct DownloadStartEventArgs : TypedEventArgs<DownloadStartEventArgs>, DownloadReport {};
struct DownloadUpdateEventArgs : TypedEventArgs<DownloadUpdateEventArgs>, DownloadReport {};
struct DownloadSuccessEventArgs : TypedEventArgs<DownloadSuccessEventArgs>, DownloadReport {};
struct DownloadFailureEventArgs : TypedEventArgs<DownloadFailureEventArgs>, DownloadReport {
    std::string ErrorMessage;
};

struct DownloadOptions {
    std::any userData;
    /// A longer file is a failure, and the download may take as long as a file of this length takes at the expected
    /// speed.
    int64_t longest = std::numeric_limits<int64_t>::max();
    /// Sees the bytes on the network's thread, and gives what is written.
    std::shared_ptr<Engine::HttpFilter> filter;
};

/// Downloads into files, a few at a time and in the order they were added. Only a whole file takes the place of the
/// old one. Each download ends in exactly one event, of success or of failure: one that goes too slowly, or takes
/// longer than its length allows, fails in real time and in the game's time alike.
class DownloadComponent : public Manager {
public:
    /// To a device path. Gives the serial id that its events will carry.
    int AddDownload(std::string downloadPath, std::string downloadUri, DownloadOptions options = {});
    /// No event follows. False when it has already ended.
    bool RemoveDownload(int serialId);

    /// Bytes a second over all downloads, lately. Until half a second has been measured, the rate so far.
    float CurrentSpeed() const;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnShutdown() override;

private:
    struct Task {
        DownloadReport report;
        int64_t longest = 0;
        std::shared_ptr<Engine::HttpFilter> filter;
        /// Null while it waits.
        std::shared_ptr<Engine::Http> http;
        /// When the window of the pace began, in the game's unscaled time, and the length by then.
        double windowStart = 0;
        int64_t lengthAtWindowStart = 0;
        double deadline = 0;
    };

    void OnFrame() override;
    /// True when the task has ended. Throws when it has failed.
    bool Advance(Task& task);
    void Start(Task& task);
    void NoteProgress(Task& task);
    /// Throws when the download has fallen behind the pace.
    void CheckPace(Task& task) const;
    Engine::HttpPace Pace() const;
    void MeasureSpeed();
    static void Abandon(Task& task);
    template <class Args>
    void Fire(const Task& task, Args args = {});

    int mAgentCount = 3;
    /// See Engine::HttpPace: bytes a second over a window of seconds, and the speed that sets how long one may take.
    int64_t mLowestSpeed = Engine::HttpPace{}.lowestRate;
    int mSlowSeconds = static_cast<int>(Engine::HttpPace{}.window.count());
    int64_t mExpectedSpeed = Engine::HttpPace{}.expectedRate;

    std::list<Task> mTasks;
    int mLastSerialId = 0;
    float mCurrentSpeed = 0;
    int64_t mBytesSinceMeasured = 0;
    double mMeasuredAt = 0;
};

}  // namespace App
