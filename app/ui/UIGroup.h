#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ui/UIForm.h"
#include "app/ui/UIGroupHelperBase.h"

namespace App {

/// A stack of open forms. Each covers those below it, and one that asks for it pauses them too.
class UIGroup : public Engine::Object {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase& helper);

    const std::string& Name() const { return mName; }
    int Depth() const { return mDepth; }
    void SetDepth(int depth);
    UIGroupHelperBase& Helper() const { return *mHelper; }

    int UIFormCount() const;
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    /// The topmost of that asset; null when there is none.
    UIForm* GetUIForm(std::string_view assetName) const;
    /// From the bottom up.
    std::vector<UIForm*> GetAllUIForms() const;

private:
    friend class UIComponent;

    /// Also for a form that is in the group already.
    void PutOnTop(UIForm& form);
    void Remove(UIForm& form);
    /// Tells every form its depth, and whether it is now covered or paused.
    void Refresh();
    void RefreshForms();
    void Update(float elapseSeconds, float realElapseSeconds);
    static void SetCovered(UIForm& form, bool covered);
    static void SetPaused(UIForm& form, bool paused);

    std::string mName;
    int mDepth;
    Engine::Handle<UIGroupHelperBase> mHelper;
    /// From the bottom up.
    std::vector<Engine::Handle<UIForm>> mForms;
    /// Kept between frames only for its memory.
    std::vector<Engine::Handle<UIForm>> mUpdating;
    bool mRefreshing = false;
    bool mRefreshDue = false;
};

}  // namespace App
