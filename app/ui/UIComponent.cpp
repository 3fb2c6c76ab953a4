/*
 * Sets up the UI groups, answers queries about forms, and closes everything at shutdown. OnCreate
 * makes the groups from the scene's settings, and each group holds its own forms, so the queries
 * walk the groups. Forms still loading are known only by their entries in mLoading and are not
 * found by GetUIForm.
 */
#include "app/ui/UIComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "engine/core/Guarded.h"
#include "engine/fields/Fields.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(UIComponent);

UIGroup* UIComponent::GetUIGroup(std::string_view name) const {
    const auto found = std::ranges::find(mGroups, name, &UIGroup::Name);
    return found != mGroups.end() ? found->get() : nullptr;
}

UIGroup& UIComponent::AddUIGroup(const std::string& name, int depth) {
    // Tested before the node is made, so a refused name leaves nothing behind in the scene.
    if (HasUIGroup(name)) throw AppError(fmt::format("UI group '{}' exists already.", name));
    Node& node = Node::Create("UI Group - " + name, mInstanceRoot ? mInstanceRoot.Get() : &GetNode());
    node.SetLayer(Layer::UI);
    node.GetRect().Stretch();
    auto& helper = AddHelper<UIGroupHelperBase>(node, mGroupHelperName);
    // Each group is allocated by itself, so this reference and the group pointers in the forms
    // stay valid when mGroups grows.
    return *mGroups.emplace_back(std::make_unique<UIGroup>(name, depth, helper));
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::any_of(mLoading, [&](const auto& load) { return load.second == assetName; });
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (const auto& group : mGroups) {
        for (const Handle<UIForm>& form : group->mForms) {
            if (form && form->SerialId() == serialId) return form.Get();
        }
    }
    return nullptr;
}

UIForm* UIComponent::GetUIForm(std::string_view assetName) const {
    for (const auto& group : mGroups) {
        if (UIForm* form = group->GetUIForm(assetName)) return form;
    }
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(std::string_view assetName) const {
    std::vector<UIForm*> forms = GetAllLoadedUIForms();
    // Filtering keeps the order from the bottom up.
    std::erase_if(forms, [&](const UIForm* form) { return form->UIFormAssetName() != assetName; });
    return forms;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> forms;
    for (const auto& group : mGroups) std::ranges::copy(group->GetAllUIForms(), std::back_inserter(forms));
    // The sort is stable: forms keep their order within a group, and groups of equal depth stay in
    // the order they were added.
    std::ranges::stable_sort(forms, {}, [](const UIForm* form) { return form->GetUIGroup().Depth(); });
    return forms;
}

void UIComponent::ListPictures(std::vector<const Texture*>& pictures) const {
    for (const UIForm* form : GetAllLoadedUIForms()) {
        for (const PictureUser* user : form->GetNode().GetComponentsInChildren<PictureUser>(true)) {
            user->ListPictures(pictures);
        }
    }
}

void UIComponent::GroupSetting::ListFields(Fields& fields) {
    fields("name", name);
    fields("depth", depth);
}

void UIComponent::ListFields(Fields& fields) {
    fields("groups", mGroupSettings);
    fields("groupHelper", mGroupHelperName);
    fields("instanceRoot", mInstanceRoot);
}

void UIComponent::OnCreate() {
    Manager::OnCreate();
    for (const GroupSetting& setting : mGroupSettings) AddUIGroup(setting.name, setting.depth);
}

void UIComponent::OnShutdown() {
    // Set before anything closes: from here OpenUIForm only gives out ids, so a form's OnClose
    // cannot bring up another.
    mIsShuttingDown = true;
    CloseAllLoadingUIForms();
    CloseAllLoadedUIForms();
    // The closing above has just filled this list. Clearing it means that these forms get no
    // OnRecycle and do not go back to the pool.
    mToRecycle.clear();
}

}  // namespace App
