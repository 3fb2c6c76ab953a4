/*
 * Lets callers address forms by their table row. AssetOf turns the row into the asset name that
 * opening and the lookups all use, so they agree on the same key. HasUIForm and GetUIForm share
 * the search in Find, and OpenUIForm uses the checks to hold a form to one instance.
 */
#include "framework/ui/UIExtensionBase.h"

#include "app/ui/UIComponent.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/ui/KFFormBase.h"
#include "framework/ui/KFUIFormInfoBase.h"

namespace KF {

std::string UIExtensionBase::AssetOf(const KFUIFormInfoBase& info) {
    return AssetUtility::GetUIFormAsset(info.AssetName(), info.ModuleName(), info.RootName());
}

App::UIForm* UIExtensionBase::Find(const App::UIComponent& ui, const KFUIFormInfoBase& info,
                                   std::string_view uiGroupName) {
    // Without a group name the component itself is asked; an unknown group counts as a form not
    // found.
    if (uiGroupName.empty()) return ui.GetUIForm(AssetOf(info));
    const App::UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(AssetOf(info)) : nullptr;
}

bool UIExtensionBase::HasUIForm(const App::UIComponent& ui, const KFUIFormInfoBase& info,
                                std::string_view uiGroupName) {
    return Find(ui, info, uiGroupName) != nullptr;
}

bool UIExtensionBase::IsLoadingUIForm(const App::UIComponent& ui, const KFUIFormInfoBase& info) {
    return ui.IsLoadingUIForm(AssetOf(info));
}

KFFormBase* UIExtensionBase::GetUIForm(const App::UIComponent& ui, const KFUIFormInfoBase& info,
                                       std::string_view uiGroupName) {
    const App::UIForm* form = Find(ui, info, uiGroupName);
    // Null both when no form is found and when its logic isn't a KFFormBase.
    return form ? dynamic_cast<KFFormBase*>(&form->Logic()) : nullptr;
}

std::vector<App::UIForm*> UIExtensionBase::GetUIForms(const App::UIComponent& ui, const KFUIFormInfoBase& info) {
    return ui.GetUIForms(AssetOf(info));
}

std::optional<int> UIExtensionBase::OpenUIForm(App::UIComponent& ui, const KFUIFormInfoBase& info, std::any userData) {
    // Loading counts as well, so a second call made before the first has finished is refused too.
    if (!info.AllowMultiInstance() && (IsLoadingUIForm(ui, info) || HasUIForm(ui, info))) return std::nullopt;
    return ui.OpenUIForm(AssetOf(info), info.UIGroupName(), info.PauseCoveredUIForm(), std::move(userData));
}

}  // namespace KF
