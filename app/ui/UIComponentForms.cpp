/*
 * Takes a form through its life, from opening to the pool. OpenUIForm spawns an idle instance or
 * starts a load that leads to OpenNew, and both ways meet in Open, which puts the form on top of
 * its group and reports success. Close takes it out of the group and queues it in mToRecycle, from
 * where the next OnFrame hands it to the pool. An entry in mLoading marks a load that is still
 * wanted.
 */
#include <fmt/format.h>

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "app/pool/ObjectPoolComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

ObjectPool& UIComponent::Instances() {
    return Managers::Get<ObjectPoolComponent>().GetObjectPool("UI Instance Pool");
}

int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredUIForm,
                            std::any userData) {
    // The id is taken before any check, so that a failure has one to report. During shutdown the
    // caller gets an id, but no event follows.
    const Request request{++mLastSerialId, assetName, groupName, pauseCoveredUIForm, std::move(userData)};
    if (mIsShuttingDown) return request.serialId;
    if (!HasUIGroup(groupName)) {
        Fail(request, fmt::format("There is no UI group '{}'.", groupName));
    } else if (Node* instance = Instances().Spawn(assetName)) {
        // A pooled instance still has its form and logic, so OnInit is not run again; Assign only
        // renews what belongs to this opening.
        auto& form = instance->Require<UIForm>();
        Assign(form, request);
        Open(form, request);
    } else {
        Load(request);
    }
    return request.serialId;
}

void UIComponent::Load(const Request& request) {
    // Entered before the load is asked for, because both callbacks take a missing entry for a
    // cancelled request.
    mLoading[request.serialId] = request.assetName;
    Managers::Get<ResourceComponent>().LoadAsset<Layout>(
        this, request.assetName,
        [this, request](const std::shared_ptr<Layout>& layout) {
            // This only looks; OpenNew removes the entry itself, after OnInit.
            if (IsLoadingUIForm(request.serialId)) OpenNew(request, *layout);
        },
        [this, request](const std::string& message, const std::string& failedFile) {
            if (mLoading.erase(request.serialId) > 0) Fail(request, message, failedFile);
        });
}

void UIComponent::OpenNew(const Request& request, const Layout& layout) {
    CheckTextKeysOnce(request, layout);
    LetGoOfClosedPictures();
    Node& instance = layout.Instantiate(&GetUIGroup(request.groupName)->Helper().GetNode());
    const bool isReady = Guarded([&] {
        auto& form = instance.AddComponent<UIForm>();
        form.mLogic = instance.Require<UIFormLogic>();
        Assign(form, request);
        form.Logic().OnInit(request.userData);
    });
    // It counts as loading through OnInit, so that it can be neither opened twice nor closed in vain from there.
    const bool isWanted = mLoading.erase(request.serialId) > 0;
    // OnInit may have cancelled the load or destroyed the instance, so both are asked afterwards.
    // A form that was set up but cancelled is destroyed without an event.
    if (isReady && isWanted && instance.IsAlive()) return Open(instance.Require<UIForm>(), request);
    instance.Destroy();
    if (!isReady) Fail(request, "The form could not be set up.");
}

void UIComponent::CheckTextKeysOnce(const Request& request, const Layout& layout) {
    const auto* localization = Managers::Find<LocalizationComponent>();
    // The insert succeeds once for each asset name, so its keys are checked on the first load
    // only. Without localization the name is not marked, and a later load can still check it.
    if (!localization || !mCheckedAssets.insert(request.assetName).second) return;
    layout.CheckTextKeys([&](const std::string& key) { return localization->HasRawString(key); });
}

void UIComponent::Assign(UIForm& form, const Request& request) const {
    form.mSerialId = request.serialId;
    form.mAssetName = request.assetName;
    form.mGroup = GetUIGroup(request.groupName);
    form.mPauseCovered = request.pauseCovered;
    form.mDepthInGroup = 0;
    // A pooled form may last have served another group, so its node has to move along with its
    // fields.
    form.GetNode().SetParent(&form.GetUIGroup().Helper().GetNode());
}

void UIComponent::LetGoOfClosedPictures() {
    // Reading the flag also clears it, so several closings lead to one call. For a new form, the
    // second call from Open does nothing unless another form closed in between.
    if (std::exchange(mPicturesMayGo, false)) PictureUser::LetGoOfUnusedSoon();
}

void UIComponent::Open(UIForm& form, const Request& request) {
    LetGoOfClosedPictures();
    UIGroup& group = form.GetUIGroup();
    group.PutOnTop(form);
    // Must be set before the signal and OnOpen: CloseUIForm answers false for a form not marked
    // open, and the failure path below needs it to work.
    form.mIsOpen = true;
    form.Logic().mAvailable = true;
    formOpened.Emit(form);
    if (!Guarded([&] { form.Logic().OnOpen(request.userData); })) {
        // What is left of a failed opening is not fit to be shown, now or later.
        CloseUIForm(form);
        // Closing has queued the form in mToRecycle; destroying its node keeps OnFrame from giving
        // it back to the pool.
        form.GetNode().Destroy();
        return Fail(request, "The form failed as it opened.");
    }
    group.Refresh();

    OpenUIFormSuccessEventArgs success;
    success.SerialId = request.serialId;
    success.UIForm = form;
    success.UserData = request.userData;
    FireEvent(Managers::Get<EventComponent>(), this, std::move(success));
}

void UIComponent::Fail(const Request& request, const std::string& errorMessage, const std::string& failedFile) {
    Log::Error("Can not open UI form '{}': {}", request.assetName, errorMessage);
    OpenUIFormFailureEventArgs failure;
    failure.SerialId = request.serialId;
    failure.UIFormAssetName = request.assetName;
    failure.UIGroupName = request.groupName;
    failure.ErrorMessage = errorMessage;
    failure.FailedAssetName = failedFile.empty() ? request.assetName : failedFile;
    failure.UserData = request.userData;
    FireEvent(Managers::Get<EventComponent>(), this, std::move(failure));
}

bool UIComponent::CloseUIForm(int serialId, const std::any& userData) {
    // For a form still loading this is the whole cancellation: the load runs on, and its callback
    // finds the entry gone.
    if (mLoading.erase(serialId) > 0) return true;
    UIForm* form = GetUIForm(serialId);
    return form && CloseUIForm(*form, userData);
}

bool UIComponent::CloseUIForm(UIForm& form, const std::any& userData) {
    // The mark is cleared before Close runs, so a second call, even one from the form's own
    // OnClose, answers false and does not close it twice.
    if (!form.IsAlive() || !std::exchange(form.mIsOpen, false)) return false;
    Close(form, userData);
    return true;
}

void UIComponent::Close(UIForm& form, const std::any& userData) {
    UIGroup& group = form.GetUIGroup();
    UIFormLogic& logic = form.Logic();
    group.Remove(form);
    // Guarded, so that a throwing OnClose does not skip the steps below, which hide the form and
    // queue it for recycling.
    Guarded([&] { logic.OnClose(mIsShuttingDown, userData); });
    logic.mAvailable = false;
    logic.mVisible = false;
    logic.mWhileOpen.Reset();
    form.GetNode().SetActive(false);
    formClosed.Emit(form);
    mToRecycle.emplace_back(form);
    mPicturesMayGo = true;
    if (!mIsShuttingDown) group.Refresh();
}

bool UIComponent::CloseLoadingUIForms(std::string_view assetName) {
    return std::erase_if(mLoading, [&](const auto& load) { return load.second == assetName; }) > 0;
}

void UIComponent::CloseAllLoadedUIForms() {
    // This is a copy, since closing takes forms out of the groups being listed. They close from
    // the top down, and one that another's OnClose has already closed is passed over by
    // CloseUIForm.
    const std::vector<UIForm*> forms = GetAllLoadedUIForms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) CloseUIForm(**form);
}

void UIComponent::RefocusUIForm(UIForm& form, const std::any& userData) {
    if (!form.IsOpen()) return;
    form.GetUIGroup().PutOnTop(form);
    form.GetUIGroup().Refresh();
    // Called after the refresh, so the form finds its group already in the new order.
    Guarded([&] { form.Logic().OnRefocus(userData); });
}

void UIComponent::OnFrame() {
    // The list is swapped out first, so a form closed by some OnRecycle lands in the fresh list
    // and waits for the next frame without disturbing this loop.
    for (const Handle<UIForm>& form : std::exchange(mToRecycle, {})) {
        if (form) Guarded([&] { form->Logic().OnRecycle(); });
        // Asked again, because OnRecycle may have destroyed the form. The asset name is the key by
        // which OpenUIForm spawns it later.
        if (form) Instances().Unspawn(form->UIFormAssetName(), form->GetNode());
    }
    // By index: a form may add a group.
    for (size_t i = 0; i < mGroups.size(); ++i) mGroups[i]->Update(Time::Delta(), Time::UnscaledDelta());
}

}  // namespace App
