/*
 * Starts downloads through the download component and passes its events on to each download's own
 * callback. AddDownload files a DownloadData under the serial id it gets back, and the four
 * handlers use that id to find the record, update its lengths and report a status. InitData must
 * run first, since it sets the component and subscribes the handlers.
 */
#include "framework/net/download/DownloadService.h"

#include "app/event/EventComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"
#include "framework/core/files/FileUtils.h"

namespace KF {

using namespace Engine;

namespace {

// A download may come without a callback; calling an empty std::function would throw.
void ReportDownload(CallBackStatus status, const DownloadData& data) {
    if (data.Action) data.Action(status, data);
}

}  // namespace

void DownloadService::InitData() {
    mDownloadComponent = GameEntryBase::Download;
    App::EventComponent& events = *GameEntryBase::Event;
    events.Subscribe(App::DownloadStartEventArgs::EventId, {this, &DownloadService::OnDownloadStart});
    events.Subscribe(App::DownloadUpdateEventArgs::EventId, {this, &DownloadService::OnDownloadUpdate});
    events.Subscribe(App::DownloadSuccessEventArgs::EventId, {this, &DownloadService::OnDownloadSuccess});
    events.Subscribe(App::DownloadFailureEventArgs::EventId, {this, &DownloadService::OnDownloadFailure});
}

void DownloadService::AddDownload(const std::string& downloadPath, const std::string& fileName,
                                  const std::string& downloadUri, std::any userData, DownloadData::CallBack action) {
    DownloadData data{.DownloadUri = downloadUri, .Action = std::move(action)};
    // The added slashes let one search catch ".." at the start, middle or end: "a/.." becomes
    // "/a/../" and is refused, while "a..b" passes.
    if (!Files::StaysInside(fileName) || ("/" + downloadPath + "/").find("/../") != std::string::npos) {
        Log::Warning("The download '{}' in '{}' leaves its folder.", Printable(fileName), Printable(downloadPath));
        // The record is not stored and has no serial id yet, so this one report is all the caller
        // gets.
        return ReportDownload(CallBackStatus::CALL_FALIED, data);
    }
    data.DownloadPath = std::filesystem::path(FileUtils::GetCustomPath(downloadPath)) / fileName;
    KFDebug::Log("path=" + data.DownloadPath);
    data.SerialId = mDownloadComponent->AddDownload(data.DownloadPath, downloadUri, {std::move(userData)});
    mDictionary[data.SerialId] = data;
}

void DownloadService::OnDownloadStart(const App::DownloadStartEventArgs& eArgs) {
    DownloadData* data = Find(eArgs);
    if (!data) return;
    data->TotalLength = eArgs.CurrentLength;
    ReportDownload(CallBackStatus::CALL_START, *data);
}

void DownloadService::OnDownloadUpdate(const App::DownloadUpdateEventArgs& eArgs) {
    DownloadData* data = Find(eArgs);
    if (!data) return;
    data->CurrentLength = eArgs.CurrentLength;
    ReportDownload(CallBackStatus::CALL_UPDATE, *data);
}

void DownloadService::OnDownloadSuccess(const App::DownloadSuccessEventArgs& eArgs) {
    DownloadData* data = Find(eArgs);
    if (!data) return;
    data->CurrentLength = eArgs.CurrentLength;
    ReportDownload(CallBackStatus::CALL_SUCCESS, *data);
    // The record is still valid after the callback, even if that added downloads, because std::map
    // does not move its entries on insertion.
    KFDebug::Log("DownloadSuccess=" + data->DownloadUri);
}

// The log line covers failures of downloads started elsewhere too; only those in mDictionary reach
// a callback.
void DownloadService::OnDownloadFailure(const App::DownloadFailureEventArgs& eArgs) {
    KFDebug::LogD(
        "Download failure, download serial id '{0}', download path '{1}', download uri '{2}', error message '{3}'.",
        eArgs.SerialId, eArgs.DownloadPath, eArgs.DownloadUri, eArgs.ErrorMessage);
    if (const DownloadData* data = Find(eArgs)) ReportDownload(CallBackStatus::CALL_FALIED, *data);
}

// Events arrive for downloads of other users of the component as well, so each handler has to
// allow for null.
DownloadData* DownloadService::Find(const App::DownloadReport& event) {
    const auto entry = mDictionary.find(event.SerialId);
    return entry == mDictionary.end() ? nullptr : &entry->second;
}

}  // namespace KF
