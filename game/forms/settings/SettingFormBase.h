#pragma once

#include <deque>

#include "game/forms/settings/SwitchNode.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// What the two settings screens share, over the widget `settings`: the close button and the switches.
class SettingFormBase : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    static bool IsAtTable();
    static void ReportClose();

private:
    /// There is only one language.
    void OnBtnNation() {}

    std::deque<SwitchNode> mSwitchList;
};

}  // namespace KF::Main
