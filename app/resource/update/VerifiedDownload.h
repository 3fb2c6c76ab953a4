#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "app/resource/update/VersionList.h"
#include "app/web/DownloadComponent.h"

namespace App {

/// Fetches one compressed file, and on a worker checks and unpacks it. Only a file that matches its stamp takes the
/// place of the old one. Dropping it cancels the download.
class VerifiedDownload : public Engine::Object {
public:
    /// Runs on the worker, with the unpacked content, and throws to refuse it.
    using Inspect = void (*)(std::string_view content);

    VerifiedDownload(const std::string& uri, std::string path, FileStamp stamp, Inspect inspect = nullptr);
    ~VerifiedDownload() override;

    /// Asked each frame.
    bool IsDone();
    /// Once it is done: empty when the file is in place.
    const std::string& Error() const { return *mError; }
    int CurrentLength() const { return mCurrentLength; }

private:
    void OnUpdate(const DownloadUpdateEventArgs& event);
    void OnSuccess(const DownloadSuccessEventArgs& event);
    void OnFailure(const DownloadFailureEventArgs& event);

    std::string mPath;
    FileStamp mStamp;
    Inspect mInspect;
    Engine::Handle<DownloadComponent> mDownloads;
    int mSerialId;
    int mCurrentLength = 0;
    std::future<std::string> mUnpacking;
    std::optional<std::string> mError;
};

}  // namespace App
