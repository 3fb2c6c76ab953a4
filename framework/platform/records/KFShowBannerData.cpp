/*
 * Takes banner entries from the reference pool and gives them up by resetting the handle.
 */
#include "framework/platform/records/KFShowBannerData.h"

namespace KF {

App::Pooled<KFShowBannerData> KFShowBannerData::CreateParam() {
    return App::ReferencePool::Acquire<KFShowBannerData>();
}

void KFShowBannerData::Release(App::Pooled<KFShowBannerData> entry) {
    entry.reset();
}

}  // namespace KF
