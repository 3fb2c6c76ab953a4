#include "app/resource/update/VerifiedDownload.h"

#include "app/core/Compression.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/io/SafeFile.h"

namespace App {

using namespace Engine;

namespace {

/// Gives what went wrong, or nothing.
std::string UnpackDownload(const std::filesystem::path& zipFile, const SafeFile& target, FileStamp stamp,
                           VerifiedDownload::Inspect inspect) try {
    const std::string zip = Files::ReadResolved(zipFile);
    std::filesystem::remove(zipFile);
    if (!FileStamp{stamp.ZipLength, stamp.ZipHashCode}.Matches(zip)) return "The download's length or hash is wrong.";

    const std::string content = GzipCompressionHelper().Decompress(zip, Compression::kMaxInflatedSize);
    if (!stamp.Matches(content)) return "The unpacked file's length or hash is wrong.";
    if (inspect) inspect(content);
    target.Replace(content);
    return {};
} catch (const std::exception& error) {
    return error.what();
}

}  // namespace

VerifiedDownload::VerifiedDownload(const std::string& uri, std::string path, FileStamp stamp, Inspect inspect)
    : mPath(std::move(path)),
      mStamp(stamp),
      mInspect(inspect),
      mDownloads(Managers::Get<DownloadComponent>()),
      mSerialId(mDownloads->AddDownload(mPath + ".gz", uri, {.longest = stamp.ZipLength})) {
    auto& events = Managers::Get<EventComponent>();
    events.Subscribe(DownloadUpdateEventArgs::EventId, {this, &VerifiedDownload::OnUpdate});
    events.Subscribe(DownloadSuccessEventArgs::EventId, {this, &VerifiedDownload::OnSuccess});
    events.Subscribe(DownloadFailureEventArgs::EventId, {this, &VerifiedDownload::OnFailure});
}

VerifiedDownload::~VerifiedDownload() {
    if (DownloadComponent* downloads = mDownloads.Get()) downloads->RemoveDownload(mSerialId);
}

bool VerifiedDownload::IsDone() {
    if (mUnpacking.valid() && HasFinished(mUnpacking)) mError = mUnpacking.get();
    return mError.has_value();
}

void VerifiedDownload::OnUpdate(const DownloadUpdateEventArgs& event) {
    if (event.SerialId == mSerialId)
        mCurrentLength = static_cast<int>(std::min<int64_t>(event.CurrentLength, mStamp.ZipLength));
}

void VerifiedDownload::OnSuccess(const DownloadSuccessEventArgs& event) {
    if (event.SerialId != mSerialId) return;
    mUnpacking = std::async(std::launch::async, &UnpackDownload, Files::Resolve(event.DownloadPath), SafeFile(mPath),
                            mStamp, mInspect);
}

void VerifiedDownload::OnFailure(const DownloadFailureEventArgs& event) {
    if (event.SerialId == mSerialId) mError = event.ErrorMessage;
}

}  // namespace App
