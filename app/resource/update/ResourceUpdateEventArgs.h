#pragma once

#include <string>

#include "app/event/EventArgs.h"

namespace App {

/// What each of the four resource update events tells. Lengths are of the compressed file.
struct ResourceUpdateReport {
    std::string Name;
    std::string ResourceGroup;
    std::string DownloadPath;
    std::string DownloadUri;
    int CurrentLength = 0;
    int ZipLength = 0;
    /// 0 at the first try. A failure is final when it has reached TotalRetryCount.
    int RetryCount = 0;
    int TotalRetryCount = 0;
};

struct ResourceUpdateStartEventArgs : TypedEventArgs<ResourceUpdateStartEventArgs>, ResourceUpdateReport {};
struct ResourceUpdateChangedEventArgs : TypedEventArgs<ResourceUpdateChangedEventArgs>, ResourceUpdateReport {};
struct ResourceUpdateSuccessEventArgs : TypedEventArgs<ResourceUpdateSuccessEventArgs>, ResourceUpdateReport {};
struct ResourceUpdateFailureEventArgs : TypedEventArgs<ResourceUpdateFailureEventArgs>, ResourceUpdateReport {
    std::string ErrorMessage;
};

}  // namespace App
