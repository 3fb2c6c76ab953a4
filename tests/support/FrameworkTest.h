#pragma once

#include "framework/core/GameEntryBase.h"
#include "tests/support/AppTest.h"

namespace Testing {

/// Puts the English dictionary into the scene's localisation component.
void AddPackagedTexts();

/// AppTest with the settings store on the preferences, a KFConfigComponent with its defaults, the English dictionary,
/// and GameEntryBase's slots filled. Platform stays empty unless the test adds a component and sets it.
/// An override of Populate calls this one first.
class FrameworkTest : public AppTest {
protected:
    void Populate() override;

    /// Overridden to choose another settings back end.
    virtual std::string SettingHelper() { return "PreferencesSettingHelper"; }
};

}  // namespace Testing
