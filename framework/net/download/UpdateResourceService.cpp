/*
 * Queues resource groups and has the updater work through them one at a time, telling each group's
 * callbacks about start, progress and end. UpdateResources adds a group and starts the front one
 * if none is running; OnUpdateResourcesComplete removes the finished group, notifies its callbacks
 * and starts the next. Between these, the resource events keep one UpdateData per resource and the
 * current lengths. The handlers are subscribed when the queue gets its first group and
 * unsubscribed when it runs empty.
 */
#include "framework/net/download/UpdateResourceService.h"

#include <algorithm>

#include "app/event/EventComponent.h"
#include "app/resource/update/ResourceUpdater.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"

namespace KF {

using namespace Engine;

namespace {

constexpr char kUnexpectedResource[] = "Update resource '{0}' is invalid.";

}  // namespace

// Length is not set here: Clear puts it back to 0 for a reused record.
App::Pooled<UpdateData> UpdateData::Create(std::string name, std::string resourceGroup, int totalLength) {
    App::Pooled<UpdateData> data = App::ReferencePool::Acquire<UpdateData>();
    data->mName = std::move(name);
    data->ResourceGroup = std::move(resourceGroup);
    data->TotalLength = totalLength;
    return data;
}

void UpdateResourceService::UpdateResources(const std::string& resourceGroupName, CallBack callBack) {
    // An empty queue marks a new batch, so the lengths and records of the last one are dropped.
    if (mUpdateGroupData.empty()) {
        Subscribe();
        mTotalLength = 0;
        mCurLength = 0;
        mUpdateData.clear();
    }
    // Stored before the check for a queued group, so that a repeated request still gets its
    // callback called.
    if (callBack) mCallBackActions[resourceGroupName].push_back(std::move(callBack));
    if (std::ranges::count(mUpdateGroupData, resourceGroupName) > 0) {
        return KFDebug::LogD("{0} 在下载队列中", resourceGroupName);
    }
    mUpdateGroupData.push_back(resourceGroupName);
    // A group runs for as long as it is named, first in the queue or not: one whose retries ran out has left the queue,
    // emptied or not, but keeps its name until the updater ends it.
    if (!mCurUpdateGroupName.empty()) return;
    // The front need not be the group just asked for: if a callback asks for C while B is waiting,
    // it is B that starts.
    KFDebug::LogD("{0} 进入下载队列", mUpdateGroupData.front());
    StartFirstGroup();
}

void UpdateResourceService::StartFirstGroup() {
    // The name is set before the updater is called, so that a request made in the meantime only
    // joins the queue.
    mCurUpdateGroupName = mUpdateGroupData.front();
    App::ResourceUpdater::Get().UpdateResources(
        this, mCurUpdateGroupName, std::bind_front(&UpdateResourceService::OnUpdateResourcesComplete, this));
}

void UpdateResourceService::Subscribe() {
    SetSubscribed(true);
}

void UpdateResourceService::Unsubscribe() {
    SetSubscribed(false);
}

void UpdateResourceService::SetSubscribed(bool subscribed) {
    // The exchange gives the former state, and a call that changes nothing ends here. Without
    // this, a second Subscribe would register every handler twice.
    if (std::exchange(mIsSubscribed, subscribed) == subscribed) return;
    const std::pair<int, App::EventHandler> handlers[] = {
        {App::ResourceUpdateStartEventArgs::EventId, {this, &UpdateResourceService::OnResourceUpdateStart}},
        {App::ResourceUpdateChangedEventArgs::EventId, {this, &UpdateResourceService::OnResourceUpdateChanged}},
        {App::ResourceUpdateSuccessEventArgs::EventId, {this, &UpdateResourceService::OnResourceUpdateSuccess}},
        {App::ResourceUpdateFailureEventArgs::EventId, {this, &UpdateResourceService::OnResourceUpdateFailure}}};
    for (const auto& [id, handler] : handlers) {
        subscribed ? GameEntryBase::Event->Subscribe(id, handler) : GameEntryBase::Event->Unsubscribe(id, handler);
    }
}

void UpdateResourceService::OnUpdateResourcesComplete(const std::string& resourceGroup, bool result) {
    KFDebug::LogD("{0} Update resources complete.", resourceGroup);
    // The group leaves the queue and the name is cleared before the callbacks run, so a callback
    // that asks for the same group again queues it anew instead of finding it still listed.
    std::erase(mUpdateGroupData, resourceGroup);
    mCurUpdateGroupName.clear();

    // Taken out first, so that a callback may ask for its group again.
    const std::vector<CallBack> callBacks = CallBacksOf(resourceGroup);
    mCallBackActions.erase(resourceGroup);
    if (result) KFDebug::Log("Update other resources complete with no errors.");
    Notify(callBacks, result ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED, resourceGroup);
    if (!result) KFDebug::Log("Update other resources complete with errors.");

    // Looked at only after the callbacks, which may have queued groups or started one. With B
    // waiting, a callback's request for C has already started B; the name is then set, and B is
    // not started a second time.
    if (mUpdateGroupData.empty()) {
        Unsubscribe();
        mUpdateData.clear();
    } else if (mCurUpdateGroupName.empty()) {
        KFDebug::LogD("{0}下载成功,{1}进入下载队列", resourceGroup, mUpdateGroupData.front());
        StartFirstGroup();
    }
}

void UpdateResourceService::OnResourceUpdateStart(const App::ResourceUpdateStartEventArgs& event) {
    // A resource that is already known only has its length reset; no second CALL_START goes out.
    if (UpdateData* known = Find(event.Name)) {
        KFDebug::LogD(kUnexpectedResource, event.Name);
        known->Length = 0;
        return;
    }
    KFDebug::LogD("{0} Update resource start.", event.ResourceGroup);
    mCurLength = 0;
    mTotalLength = event.ZipLength;
    mUpdateData.push_back(UpdateData::Create(event.Name, event.ResourceGroup, event.ZipLength));
    Notify(CallBacksOf(event.ResourceGroup), CallBackStatus::CALL_START, event.Name);
}

void UpdateResourceService::OnResourceUpdateChanged(const App::ResourceUpdateChangedEventArgs& event) {
    UpdateData* data = Find(event.Name);
    if (!data) return Log::Warning(kUnexpectedResource, event.Name);
    mCurLength = data->Length = event.CurrentLength;
    Notify(CallBacksOf(data->ResourceGroup), CallBackStatus::CALL_UPDATE, event.Name);
}

// Only the record is updated here. CALL_SUCCESS is reported once for the whole group, when the
// updater completes it.
void UpdateResourceService::OnResourceUpdateSuccess(const App::ResourceUpdateSuccessEventArgs& event) {
    Log::Info("Update resource '{0}' success.", event.Name);
    UpdateData* data = Find(event.Name);
    if (!data) return Log::Warning(kUnexpectedResource, event.Name);
    data->Length = event.ZipLength;
    KFDebug::LogD("Success={0}={1}", event.Name, data->Length);
}

void UpdateResourceService::OnResourceUpdateFailure(const App::ResourceUpdateFailureEventArgs& event) {
    const std::string message =
        fmt::format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", event.Name,
                    event.DownloadUri, event.ErrorMessage, event.RetryCount);
    // With a limit of 3, counts 0 to 2 go on to the retry path and 3 ends here. The callbacks are
    // kept, so they hear of the failure from OnUpdateResourcesComplete.
    if (event.RetryCount >= event.TotalRetryCount) {
        KFDebug::Error(message);
        std::erase(mUpdateGroupData, event.ResourceGroup);
        if (mUpdateGroupData.empty()) Unsubscribe();
        return;
    }
    KFDebug::Log(message);
    // With the record gone, the retry's start event makes a new one and reports CALL_START again;
    // if it stayed, that start would count as unexpected.
    if (std::erase_if(mUpdateData, [&](const auto& data) { return data->Name() == event.Name; }) == 0) {
        Log::Warning("Update failure resource '{0}' is invalid.", event.Name);
    }
}

std::string UpdateResourceService::GetGroupName(const std::string& name) {
    constexpr size_t kExtensionLength = 4;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    std::string group = name.substr(name.rfind('/') + 1);
    // Four characters are cut whatever they are, and the min keeps a shorter name from wrapping
    // below zero: "ab" gives an empty group.
    group.resize(group.size() - std::min(group.size(), kExtensionLength));
    KFDebug::Log("groupName=" + group);
    return group;
}

UpdateData* UpdateResourceService::Find(const std::string& name) const {
    const auto data = std::ranges::find(mUpdateData, name, &UpdateData::mName);
    return data == mUpdateData.end() ? nullptr : data->get();
}

// Returns a copy, because a callback may call UpdateResources, which can grow the stored vector
// while Notify walks through the list.
std::vector<UpdateResourceService::CallBack> UpdateResourceService::CallBacksOf(const std::string& group) const {
    const auto entry = mCallBackActions.find(group);
    return entry == mCallBackActions.end() ? std::vector<CallBack>() : entry->second;
}

void UpdateResourceService::Notify(const std::vector<CallBack>& callBacks, CallBackStatus status,
                                   const std::string& name) const {
    // Read once before the loop: a callback that starts a new batch sets both members to 0, and
    // the callbacks after it should still see the same lengths.
    const int64_t current = mCurLength;
    const int64_t total = mTotalLength;
    for (const CallBack& callBack : callBacks) Guarded([&] { callBack(status, current, total, name); });
}

}  // namespace KF
