#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/resource/update/ResourceUpdateEventArgs.h"
#include "framework/core/KFInstance.h"
#include "framework/platform/records/CallBackStatus.h"

namespace KF {

/// The progress of one resource. It goes back to the pool when it is dropped.
struct UpdateData : App::Reference {
    std::string mName;
    std::string ResourceGroup;
    int Length = 0;
    int TotalLength = 0;

    static App::Pooled<UpdateData> Create(std::string name, std::string resourceGroup, int totalLength);
    const std::string& Name() const { return mName; }
    void Clear() override { *this = {}; }
};

/// Updates resource groups on request, one at a time.
class UpdateResourceService : public KFInstance<UpdateResourceService> {
public:
    /// The lengths are those of the resource that started last. The name is that resource's, or at the end the group's.
    using CallBack =
        std::function<void(CallBackStatus, int64_t currentLength, int64_t totalLength, const std::string& name)>;

    /// For a group that is already queued, it only adds the callback.
    void UpdateResources(const std::string& resourceGroupName, CallBack callBack);

    void Subscribe();
    void Unsubscribe();
    void OnUpdateResourcesComplete(const std::string& resourceGroup, bool result);
    void OnResourceUpdateStart(const App::ResourceUpdateStartEventArgs& event);
    void OnResourceUpdateChanged(const App::ResourceUpdateChangedEventArgs& event);
    void OnResourceUpdateSuccess(const App::ResourceUpdateSuccessEventArgs& event);
    void OnResourceUpdateFailure(const App::ResourceUpdateFailureEventArgs& event);

    /// "Folder/Base.dat" gives "Base".
    static std::string GetGroupName(const std::string& name);

private:
    void SetSubscribed(bool subscribed);
    void StartFirstGroup();
    UpdateData* Find(const std::string& name) const;
    std::vector<CallBack> CallBacksOf(const std::string& group) const;
    void Notify(const std::vector<CallBack>& callBacks, CallBackStatus status, const std::string& name) const;

    std::vector<std::string> mUpdateGroupData;
    std::vector<App::Pooled<UpdateData>> mUpdateData;
    std::map<std::string, std::vector<CallBack>> mCallBackActions;
    std::string mCurUpdateGroupName;
    int64_t mTotalLength = 0;
    int64_t mCurLength = 0;
    bool mIsSubscribed = false;
};

}  // namespace KF
