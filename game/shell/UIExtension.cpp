/*
 * Opens, finds and closes forms by their id, and animates canvas groups and sliders. The group
 * "Third" shows one form at a time: OpenUIForm claims it, and closing its form through CloseUIForm
 * releases it and lets ShowNextForm open the first waiting entry. The claim, the waiting list and
 * the awaited opening share one FormOpenings per run. InitEvent must have subscribed its handlers
 * before a task from AwaitOpenUIForm can finish.
 */
#include "game/shell/UIExtension.h"

#include "app/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/shell/GameEntry.h"
#include "game/shell/KFForm.h"

namespace KF::Main::UIExtension {

using namespace Engine;

namespace {

constexpr std::string_view kSingleFormGroup = "Third";

// IsShowForm says that the single-form group is claimed, and shownSerialId by which opening. The
// two s_ members belong together and follow one awaited opening at a time.
struct FormOpenings : Object {
    std::vector<UIShowData> FormDictionary;
    bool IsShowForm = false;
    std::optional<int> shownSerialId;
    std::optional<int> s_UIFormSerialId;
    Task<Handle<App::UIForm>> s_UIFormTcs;

    /// A form whose load has failed or was cancelled no longer holds the group.
    bool IsSingleFormGroupTaken() const {
        // While a claim has no serial id yet, the flag alone decides, so a second opening made
        // during the first is refused.
        if (!IsShowForm || !shownSerialId) return IsShowForm;
        return GameEntry::UI->HasUIForm(*shownSerialId) || GameEntry::UI->IsLoadingUIForm(*shownSerialId);
    }

    void OnOpenUIFormSuccess(const App::OpenUIFormSuccessEventArgs& event) {
        // Openings that nobody awaits arrive here too; an empty or different serial id does not
        // match, and they are ignored.
        if (s_UIFormSerialId == event.SerialId) s_UIFormTcs.SetResult(event.UIForm);
    }

    void OnOpenUIFormFailure(const App::OpenUIFormFailureEventArgs& event) {
        if (s_UIFormSerialId == event.SerialId) s_UIFormTcs.SetFailure(event.ErrorMessage);
    }
};

/// Empty without a row, which is the name of no form.
std::string FormAssetOf(UIFormId uiFormId) {
    const KFUIFormInfo* info = GetUIFormInfo(uiFormId);
    return info ? AssetUtility::GetUIFormAsset(info->AssetName(), info->ModuleName(), "UI") : "";
}

Routine Glide(float from, float to, float duration, std::function<void(float)> apply) {
    // With a duration of 1 and frames of 0.4, this applies the values at 0, 0.4 and 0.8, and the
    // last call below then lands exactly on the target. A duration of 0 skips the loop, and with
    // it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        apply(std::lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    apply(to);
}

}  // namespace

const KFUIFormInfo* GetUIFormInfo(UIFormId uiFormId) {
    return FindRow<KFUIFormInfo>(static_cast<int>(uiFormId));
}

std::optional<int> OpenUIForm(UIFormId uiFormId, std::any userData) {
    const KFUIFormInfo* info = GetUIFormInfo(uiFormId);
    if (!info) {
        Log::Warning("Can not load UI form '{0}' from data table.", static_cast<int>(uiFormId));
        return std::nullopt;
    }
    // A form that allows one instance is refused while it is loading as well as while it is open.
    if (!info->AllowMultiInstance() && (IsLoadingUIForm(uiFormId) || HasUIForm(uiFormId))) return std::nullopt;

    FormOpenings& openings = PerRun<FormOpenings>();
    const bool isSingle = info->UIGroupName() == kSingleFormGroup;
    if (isSingle) {
        if (openings.IsSingleFormGroupTaken()) return std::nullopt;
        // The claim is made before the UI component is called, and the old serial id is dropped so
        // that it cannot answer for the new form.
        openings.IsShowForm = true;
        openings.shownSerialId.reset();
    }
    const int serialId = GameEntry::UI->OpenUIForm(FormAssetOf(uiFormId), info->UIGroupName(),
                                                   info->PauseCoveredUIForm(), std::move(userData));
    // If the form opens and closes again within the call above, ShowNextForm may already have
    // opened another and recorded its serial id, which must not be overwritten.
    if (isSingle && !openings.shownSerialId) openings.shownSerialId = serialId;
    return serialId;
}

Task<Handle<App::UIForm>> AwaitOpenUIForm(UIFormId uiFormId, std::any userData) {
    FormOpenings& openings = PerRun<FormOpenings>();
    // The task is renewed before the opening, so that the result goes to this call and not to an
    // earlier one.
    openings.s_UIFormTcs = {};
    openings.s_UIFormSerialId = OpenUIForm(uiFormId, std::move(userData));
    return openings.s_UIFormTcs;
}

void CloseUIForm(KFForm& form) {
    App::UIForm& record = form.GetUIForm();
    // Read before the close, since the answer is needed after it.
    const bool isSingle = record.GetUIGroup().Name() == kSingleFormGroup;
    if (GameEntry::UI->CloseUIForm(record) && isSingle) ShowNextForm(form.GetNode().Name());
}

void CloseUIForm(UIFormId uiFormId) {
    if (KFForm* form = GetUIForm(uiFormId)) {
        // An open form takes precedence; only when there is none are pending loads of the asset
        // cancelled. The warning means that neither was found.
        CloseUIForm(*form);
    } else if (!GameEntry::UI->CloseLoadingUIForms(FormAssetOf(uiFormId))) {
        Log::Warning("Can not close UI form '{0}'", NameOf(uiFormId));
    }
}

bool HasUIForm(UIFormId uiFormId, std::string_view uiGroupName) {
    return GetUIForm(uiFormId, uiGroupName) != nullptr;
}

bool IsLoadingUIForm(UIFormId uiFormId) {
    return GameEntry::UI->IsLoadingUIForm(FormAssetOf(uiFormId));
}

KFForm* GetUIForm(UIFormId uiFormId, std::string_view uiGroupName) {
    const std::string asset = FormAssetOf(uiFormId);
    App::UIForm* form = nullptr;
    if (uiGroupName.empty()) {
        form = GameEntry::UI->GetUIForm(asset);
    } else if (const App::UIGroup* group = GameEntry::UI->GetUIGroup(uiGroupName)) {
        form = group->GetUIForm(asset);
    }
    // The result is also null for a form whose logic is not a KFForm.
    return form ? dynamic_cast<KFForm*>(&form->Logic()) : nullptr;
}

std::vector<App::UIForm*> GetUIForms(UIFormId uiFormId) {
    if (!GetUIFormInfo(uiFormId)) Log::Warning("Can not load UI form '{0}' from data table.", NameOf(uiFormId));
    return GameEntry::UI->GetUIForms(FormAssetOf(uiFormId));
}

int GetIUICount(std::string_view groupName) {
    const App::UIGroup* group = GameEntry::UI->GetUIGroup(groupName);
    return group ? group->UIFormCount() : 0;
}

int GetIUIGroup() {
    // With two forms in "Second" and one in "Third" this gives 3; a group that does not exist adds
    // 0.
    return GetIUICount("Second") + GetIUICount(kSingleFormGroup);
}

std::vector<UIShowData>& FormDictionary() {
    return PerRun<FormOpenings>().FormDictionary;
}

void ShowNextForm(std::string_view assetName) {
    // The node of an instantiated form may carry the clone suffix, while the waiting entries hold
    // the plain asset name.
    if (assetName.ends_with(Node::kCloneSuffix)) assetName.remove_suffix(Node::kCloneSuffix.size());
    std::vector<UIShowData>& waiting = FormDictionary();
    if (const auto served = std::ranges::find(waiting, assetName, &UIShowData::AssetName); served != waiting.end()) {
        waiting.erase(served);
    }
    // The claim has to be released first, or OpenUIForm could refuse the next form.
    PerRun<FormOpenings>().IsShowForm = false;
    // The entry stays in the list while its form is shown, and goes when that form closes. With A
    // and B waiting, closing A removes A and opens B, and closing B then removes B.
    if (!waiting.empty()) OpenUIForm(waiting.front().Id, waiting.front().UserData);
}

void InitEvent() {
    FormOpenings* openings = &PerRun<FormOpenings>();
    KFNotification::AddNotification(App::OpenUIFormSuccessEventArgs::EventId, openings,
                                    &FormOpenings::OnOpenUIFormSuccess);
    KFNotification::AddNotification(App::OpenUIFormFailureEventArgs::EventId, openings,
                                    &FormOpenings::OnOpenUIFormFailure);
}

void Init() {
    FormOpenings& openings = PerRun<FormOpenings>();
    openings.FormDictionary.clear();
    openings.IsShowForm = false;
    openings.s_UIFormSerialId.reset();
}

Routine FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration) {
    // The starting alpha is read at this call, so the group must exist by then.
    return Glide(canvasGroup->Alpha(), alpha, duration, [canvasGroup](float now) { canvasGroup->SetAlpha(now); });
}

Routine SclaeTo(Handle<CanvasGroup> canvasGroup, float value, float duration) {
    // The x scale stands for all axes: the glide starts from it and then writes one value to the
    // whole scale.
    return Glide(canvasGroup->GetTransform().LocalScale().x, value, duration,
                 [canvasGroup](float now) { canvasGroup->GetTransform().SetLocalScale(Vec3(now)); });
}

Routine SmoothValue(Handle<Slider> slider, float value, float duration) {
    return Glide(slider->Value(), value, duration, [slider](float now) { slider->SetValue(now); });
}

}  // namespace KF::Main::UIExtension
