/*
 * Holds what UIExtensionBase reads to find and open a form: three names that together give the
 * layout's asset, the group to open it in, and two flags. The members are protected, so a derived
 * row can also fill them directly.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/core/KFModelBase.h"

namespace KF {

/// The table row that describes a form: where its layout lies, and how it is shown.
class KFUIFormInfoBase : public KFModelBase {
public:
    const std::string& RootName() const { return mRootName; }
    void SetRootName(std::string value) { mRootName = std::move(value); }
    const std::string& ModuleName() const { return mModuleName; }
    void SetModuleName(std::string value) { mModuleName = std::move(value); }
    const std::string& AssetName() const { return mAssetName; }
    void SetAssetName(std::string value) { mAssetName = std::move(value); }
    const std::string& UIGroupName() const { return mUIGroupName; }
    void SetUIGroupName(std::string value) { mUIGroupName = std::move(value); }
    bool AllowMultiInstance() const { return mAllowMultiInstance; }
    // While this is false, UIExtensionBase::OpenUIForm refuses a form that is loading or open
    // already.
    void SetAllowMultiInstance(bool value) { mAllowMultiInstance = value; }
    bool PauseCoveredUIForm() const { return mPauseCoveredUIForm; }
    // Handed to the UI component when the form is opened.
    void SetPauseCoveredUIForm(bool value) { mPauseCoveredUIForm = value; }

protected:
    std::string mRootName;
    std::string mModuleName;
    std::string mAssetName;
    std::string mUIGroupName;
    bool mAllowMultiInstance = false;
    bool mPauseCoveredUIForm = false;
};

}  // namespace KF
