/*
 * Keeps a stack of forms and works out from their order which are covered and which paused.
 * PutOnTop and Remove only mark a refresh as due; the other forms learn of the change when the
 * caller then runs Refresh. Each pass goes from the top down, and the cover and pause hooks run
 * only where a form's state really changes.
 */
#include "app/ui/UIGroup.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(UIGroupHelperBase);

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase& helper)
    : mName(std::move(name)), mDepth(depth), mHelper(helper) {
    helper.SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    mDepth = depth;
    mHelper->SetDepth(depth);
    Refresh();
}

int UIGroup::UIFormCount() const {
    return static_cast<int>(std::ranges::count_if(mForms, [](const Handle<UIForm>& form) { return bool(form); }));
}

UIForm* UIGroup::GetUIForm(std::string_view assetName) const {
    const auto found = std::find_if(mForms.rbegin(), mForms.rend(),
                                    [&](const auto& form) { return form && form->UIFormAssetName() == assetName; });
    return found != mForms.rend() ? found->Get() : nullptr;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> forms;
    for (const Handle<UIForm>& form : mForms) {
        if (form) forms.push_back(form.Get());
    }
    return forms;
}

void UIGroup::PutOnTop(UIForm& form) {
    // Erased first, so that a form stands in the stack once however often it is put on top.
    std::erase(mForms, &form);
    mForms.emplace_back(form);
    mRefreshDue = true;
    form.GetNode().SetAsLastSibling();
}

void UIGroup::Remove(UIForm& form) {
    std::erase(mForms, &form);
    mRefreshDue = true;
    // Leaves the form covered and paused, as a new record starts out, so that the next opening
    // brings OnResume and OnReveal again.
    SetCovered(form, true);
    SetPaused(form, true);
}

void UIGroup::Refresh() {
    // A form may open or close others from its hooks. The pass that is under way then starts again.
    mRefreshDue = true;
    // A call from inside a hook ends here; the mark it has just set makes the outer loop run
    // another pass.
    if (std::exchange(mRefreshing, true)) return;
    while (std::exchange(mRefreshDue, false)) RefreshForms();
    mRefreshing = false;
}

void UIGroup::RefreshForms() {
    const std::vector<UIForm*> forms = GetAllUIForms();
    bool covered = false;
    bool paused = false;
    // With A, B and C from the bottom up, where B pauses what it covers: C is neither covered nor
    // paused, B is covered, A is both. A hook that makes a new refresh due ends the pass early,
    // since this list may be out of date.
    for (int depth = static_cast<int>(forms.size()); depth > 0 && !mRefreshDue; --depth) {
        UIForm& form = *forms[depth - 1];
        if (!form.IsAlive()) continue;
        form.mDepthInGroup = depth;
        Guarded([&] { form.Logic().OnDepthChanged(mDepth, depth); });
        // Gives OnCover before OnPause on the way down, while the order below gives OnResume
        // before OnReveal on the way back.
        if (paused && !mRefreshDue) SetCovered(form, true);
        if (!mRefreshDue) SetPaused(form, paused);
        if (!mRefreshDue) SetCovered(form, covered);
        covered = true;
        paused = paused || form.mPauseCovered;
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // Walks a copy, topmost first, because OnUpdate may open or close forms and so change mForms.
    mUpdating.assign(mForms.rbegin(), mForms.rend());
    for (const Handle<UIForm>& form : mUpdating) {
        if (form && !form->mPaused) Guarded([&] { form->Logic().OnUpdate(elapseSeconds, realElapseSeconds); });
    }
}

void UIGroup::SetCovered(UIForm& form, bool covered) {
    // The flag changes before the hook runs, so the hook already sees the new state.
    if (std::exchange(form.mCovered, covered) == covered || !form.mLogic) return;
    Guarded([&] { covered ? form.Logic().OnCover() : form.Logic().OnReveal(); });
}

void UIGroup::SetPaused(UIForm& form, bool paused) {
    if (std::exchange(form.mPaused, paused) == paused || !form.mLogic) return;
    Guarded([&] { paused ? form.Logic().OnPause() : form.Logic().OnResume(); });
}

}  // namespace App
