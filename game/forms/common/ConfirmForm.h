#pragma once

#include <optional>

#include "game/forms/common/ConfirmData.h"
#include "game/forms/common/UIButton.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// A question with one or two answers. Opened with a ConfirmData.
class ConfirmForm : public KFForm {
public:
    /// The dialog of OpenEarly, while it is open.
    static inline Engine::Handle<ConfirmForm> CurEarlyForm;

    /// Asks before the form table is loaded: from the scene's template, without the form manager.
    static void OpenEarly(ConfirmData question);

    void OnClick(bool isConfirm);

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void CloseEarly();

    Engine::Handle<Engine::Text> mTextTips;
    std::optional<UIButton> mBtnNo;
    std::optional<UIButton> mBtnOkay;
    ConfirmData mConfirmData;
};

}  // namespace KF::Main
