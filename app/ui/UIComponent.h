#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Manager.h"
#include "app/event/EventArgs.h"
#include "app/ui/UIGroup.h"
#include "engine/core/Signal.h"
#include "engine/render/PictureUser.h"

namespace Engine {
class Layout;
}

namespace App {

class ObjectPool;

struct OpenUIFormSuccessEventArgs : TypedEventArgs<OpenUIFormSuccessEventArgs> {
    int SerialId = 0;
    Engine::Handle<App::UIForm> UIForm;
    std::any UserData;
};

struct OpenUIFormFailureEventArgs : TypedEventArgs<OpenUIFormFailureEventArgs> {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::string ErrorMessage;
    /// The file that could not be loaded: the form's own, or one that it needs.
    std::string FailedAssetName;
    std::any UserData;
};

/// The form manager. It opens layouts as forms in groups, and keeps closed ones to open again. It keeps the pictures of
/// the open forms in memory, those of their hidden parts too. When a form opens after one has closed, whatever the
/// next picture does not draw and no open form keeps is let go.
class UIComponent : public Manager, public Engine::PictureKeeper {
public:
    bool HasUIGroup(std::string_view name) const { return GetUIGroup(name) != nullptr; }
    /// Null when there is no such group.
    UIGroup* GetUIGroup(std::string_view name) const;
    /// Throws an AppError when the group exists.
    UIGroup& AddUIGroup(const std::string& name, int depth);

    /// Gives the opening's serial id. An idle instance opens before the call returns, a new one on a later frame. One
    /// of the two events above follows, unless the load is cancelled. A form whose OnInit or OnOpen throws has failed,
    /// and is taken away.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredUIForm = false,
                   std::any userData = {});
    /// Closes the form, or cancels its load. False when there was nothing to do.
    bool CloseUIForm(int serialId, const std::any& userData = {});
    bool CloseUIForm(UIForm& form, const std::any& userData = {});
    /// Cancels every load of that asset. False when there was none.
    bool CloseLoadingUIForms(std::string_view assetName);
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms() { mLoading.clear(); }
    /// Brings an open form to the top of its group.
    void RefocusUIForm(UIForm& form, const std::any& userData = {});

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    bool IsLoadingUIForm(int serialId) const { return mLoading.contains(serialId); }
    bool IsLoadingUIForm(std::string_view assetName) const;
    /// Null unless it is open.
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    /// From the bottom up.
    std::vector<UIForm*> GetAllLoadedUIForms() const;

    /// Just before a form's OnOpen, and just after its OnClose.
    Engine::Signal<UIForm&> formOpened;
    Engine::Signal<UIForm&> formClosed;

    void ListPictures(std::vector<const Engine::Texture*>& pictures) const override;

    Stage ShutdownStage() const override { return Stage::Views; }
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnShutdown() override;

private:
    struct GroupSetting {
        std::string name;
        int depth = 0;

        void ListFields(Engine::Fields& fields);
    };

    struct Request {
        int serialId = 0;
        std::string assetName;
        std::string groupName;
        bool pauseCovered = false;
        std::any userData;
    };

    void OnFrame() override;
    static ObjectPool& Instances();
    void Load(const Request& request);
    void OpenNew(const Request& request, const Engine::Layout& layout);
    void CheckTextKeysOnce(const Request& request, const Engine::Layout& layout);
    void Assign(UIForm& form, const Request& request) const;
    /// Before a form's pictures are asked for: those that only closed forms showed go once it is drawn.
    void LetGoOfClosedPictures();
    void Open(UIForm& form, const Request& request);
    void Close(UIForm& form, const std::any& userData);
    /// The failed file is the form's own unless another is named.
    void Fail(const Request& request, const std::string& errorMessage, const std::string& failedFile = {});

    std::vector<GroupSetting> mGroupSettings;
    std::string mGroupHelperName = "UIGroupHelperBase";
    /// Holds the groups' nodes; this component's own node when the scene names none.
    Engine::Handle<Engine::Node> mInstanceRoot;

    std::vector<std::unique_ptr<UIGroup>> mGroups;
    /// Asset names by serial id.
    std::map<int, std::string> mLoading;
    /// Closed since the last frame. They wait, because the code that closed them may still be using them.
    std::vector<Engine::Handle<UIForm>> mToRecycle;
    std::set<std::string> mCheckedAssets;
    /// A form has closed, and whatever pictures only it showed may go once the form that follows it is drawn.
    bool mPicturesMayGo = false;
    int mLastSerialId = 0;
    bool mIsShuttingDown = false;
};

}  // namespace App
