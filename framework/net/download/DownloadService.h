#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "app/web/DownloadComponent.h"
#include "framework/core/KFInstance.h"
#include "framework/platform/records/CallBackStatus.h"

namespace KF {

/// One download, as its callback sees it.
struct DownloadData {
    using CallBack = std::function<void(CallBackStatus, const DownloadData&)>;

    int mByte = 0;
    int SerialId = 0;
    std::string DownloadUri;
    std::string DownloadPath;
    int64_t TotalLength = 0;
    int64_t CurrentLength = 0;
    CallBack Action;
};

/// Downloads files into folders of the device's shared storage, and reports start, progress and the end of each.
class DownloadService : public KFInstance<DownloadService> {
public:
    void InitData() override;

    /// A folder or name that would lead elsewhere fails at once.
    void AddDownload(const std::string& downloadPath, const std::string& fileName, const std::string& downloadUri,
                     std::any userData, DownloadData::CallBack action);

    void OnDownloadStart(const App::DownloadStartEventArgs& eArgs);
    void OnDownloadUpdate(const App::DownloadUpdateEventArgs& eArgs);
    void OnDownloadSuccess(const App::DownloadSuccessEventArgs& eArgs);
    void OnDownloadFailure(const App::DownloadFailureEventArgs& eArgs);

private:
    /// Null for somebody else's download.
    DownloadData* Find(const App::DownloadReport& event);

    Engine::Handle<App::DownloadComponent> mDownloadComponent;
    std::map<int, DownloadData> mDictionary;
};

}  // namespace KF
