#pragma once

#include <optional>

#include "engine/text/InputField.h"
#include "game/forms/common/UIButton.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// Lets the player type the name that they play under.
class NameForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnBtnOkay();

    Engine::Handle<Engine::InputField> mInputName;
    std::optional<UIButton> mBtnOkay;
};

}  // namespace KF::Main
