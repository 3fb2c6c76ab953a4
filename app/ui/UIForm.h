#pragma once

#include <string>

#include "app/ui/UIFormLogic.h"

namespace App {

class UIGroup;

/// The form manager's record of one instance, kept on the instance's root beside its logic.
class UIForm : public Engine::Component {
public:
    /// Of the current opening, or of the last.
    int SerialId() const { return mSerialId; }
    const std::string& UIFormAssetName() const { return mAssetName; }
    /// The asset's file name without its extension, as "HomeForm".
    std::string Name() const;
    UIGroup& GetUIGroup() const;
    int DepthInUIGroup() const { return mDepthInGroup; }
    bool PauseCoveredUIForm() const { return mPauseCovered; }
    UIFormLogic& Logic() const { return *mLogic; }

    /// False from the moment that closing begins.
    bool IsOpen() const { return mIsOpen; }
    bool IsPaused() const { return mPaused; }
    bool IsCovered() const { return mCovered; }

private:
    friend class UIComponent;
    friend class UIGroup;

    Engine::Handle<UIFormLogic> mLogic;
    Engine::Handle<UIGroup> mGroup;
    std::string mAssetName;
    int mSerialId = 0;
    int mDepthInGroup = 0;
    bool mPauseCovered = false;
    bool mIsOpen = false;
    bool mPaused = true;
    bool mCovered = true;
};

}  // namespace App
