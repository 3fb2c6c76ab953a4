#pragma once

#include <optional>
#include <string>

#include "app/resource/update/VersionList.h"
#include "app/web/DownloadComponent.h"

namespace App {

/// Fetches one compressed file, checks it and unpacks it as it comes. Only a file that matches its stamp takes the
/// place of the old one, and neither it nor its packed form is ever whole in memory. Dropping it cancels the download.
class VerifiedDownload : public Engine::Object {
public:
    /// Runs on the network's thread, with the unpacked content, and throws to refuse it. The content of a file that is
    /// inspected must fit in memory: it may be no longer than Compression::kMaxInflatedSize.
    using Inspect = void (*)(std::string_view content);

    VerifiedDownload(const std::string& uri, const std::string& path, FileStamp stamp, Inspect inspect = nullptr);
    ~VerifiedDownload() override;

    /// Asked each frame.
    bool IsDone() const { return mError.has_value(); }
    /// Once it is done: empty when the file is in place.
    const std::string& Error() const { return *mError; }
    int CurrentLength() const { return mCurrentLength; }

private:
    void OnUpdate(const DownloadUpdateEventArgs& event);
    void OnSuccess(const DownloadSuccessEventArgs& event);
    void OnFailure(const DownloadFailureEventArgs& event);

    int mZipLength;
    Engine::Handle<DownloadComponent> mDownloads;
    int mSerialId;
    int mCurrentLength = 0;
    std::optional<std::string> mError;
};

}  // namespace App
