/*
 * Runs a download through a filter that checks it against a FileStamp while it streams. The
 * constructor hands the filter to the download component and subscribes to its events, and those
 * bearing this download's serial id set the progress and the result. The owner just polls IsDone.
 */
#include "app/resource/update/VerifiedDownload.h"

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/Compression.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"

namespace App {

using namespace Engine;

namespace {

/// Stands between the download and its file: it hashes the packed bytes, unpacks them and hashes what they hold, and
/// only what they hold is written.
class StampCheck final : public HttpFilter {
public:
    StampCheck(FileStamp stamp, VerifiedDownload::Inspect inspect) : mStamp(stamp), mInspect(inspect) {}

    void Pass(std::string_view bytes, const Keep& keep) override {
        // Inspected content is collected whole in memory, so its listed length is checked before
        // anything is unpacked.
        if (mInspect && std::cmp_greater(mStamp.Length, Compression::kMaxInflatedSize)) {
            throw AppError(fmt::format("A file of {} bytes is too long to be read.", mStamp.Length));
        }
        mZipLength += std::ssize(bytes);
        // Each hash carries on from the last, so it does not matter how the bytes are cut into
        // pieces.
        mZipHash = FileStamp::HashOf(bytes, mZipHash);
        mInflater.Inflate(bytes, [&](std::string_view piece) {
            // Counted before the piece is kept. With 1000 bytes listed and 900 unpacked, a piece
            // of 200 makes 1100 and throws before it is written.
            if ((mLength += std::ssize(piece)) > mStamp.Length) {
                throw AppError(fmt::format("The unpacked file is longer than the {} bytes listed.", mStamp.Length));
            }
            mHash = FileStamp::HashOf(piece, mHash);
            if (mInspect) mContent += piece;
            keep(piece);
        });
    }

    void End() override {
        if (mZipLength != mStamp.ZipLength || mZipHash != mStamp.ZipHashCode) {
            throw AppError("The download's length or hash is wrong.");
        }
        // HasEnded catches a packed stream that stops short of its end.
        if (!mInflater.HasEnded() || mLength != mStamp.Length || mHash != mStamp.HashCode) {
            throw AppError("The unpacked file's length or hash is wrong.");
        }
        // Comes last, so that the inspection sees only content that matches the stamp.
        if (mInspect) mInspect(mContent);
    }

private:
    FileStamp mStamp;
    VerifiedDownload::Inspect mInspect;
    GzipInflater mInflater;
    int64_t mZipLength = 0;
    int mZipHash = 0;
    int64_t mLength = 0;
    int mHash = 0;
    std::string mContent;
};

}  // namespace

// mDownloads must be declared before mSerialId, whose initializer uses it.
VerifiedDownload::VerifiedDownload(const std::string& uri, const std::string& path, FileStamp stamp, Inspect inspect)
    : mZipLength(stamp.ZipLength),
      mDownloads(Managers::Get<DownloadComponent>()),
      mSerialId(mDownloads->AddDownload(
          path, uri, {.longest = stamp.ZipLength, .filter = std::make_shared<StampCheck>(stamp, inspect)})) {
    auto& events = Managers::Get<EventComponent>();
    events.Subscribe(DownloadUpdateEventArgs::EventId, {this, &VerifiedDownload::OnUpdate});
    events.Subscribe(DownloadSuccessEventArgs::EventId, {this, &VerifiedDownload::OnSuccess});
    events.Subscribe(DownloadFailureEventArgs::EventId, {this, &VerifiedDownload::OnFailure});
}

VerifiedDownload::~VerifiedDownload() {
    // The component may be gone first, so the handle is asked again.
    if (DownloadComponent* downloads = mDownloads.Get()) downloads->RemoveDownload(mSerialId);
}

void VerifiedDownload::OnUpdate(const DownloadUpdateEventArgs& event) {
    // Events of other downloads arrive here too. Capping at the listed length keeps the value
    // within an int.
    if (event.SerialId == mSerialId)
        mCurrentLength = static_cast<int>(std::min<int64_t>(event.CurrentLength, mZipLength));
}

void VerifiedDownload::OnSuccess(const DownloadSuccessEventArgs& event) {
    // An empty text means done without error, while no value means still running.
    if (event.SerialId == mSerialId) mError = "";
}

void VerifiedDownload::OnFailure(const DownloadFailureEventArgs& event) {
    if (event.SerialId == mSerialId) mError = event.ErrorMessage;
}

}  // namespace App
