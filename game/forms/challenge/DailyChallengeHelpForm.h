#pragma once

#include <memory>

#include "game/forms/challenge/HelpFormData.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The rules of the daily challenge. Opens with a shared_ptr<HelpFormData>, or with nothing.
class DailyChallengeHelpForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void DoClose();

    Engine::Handle<Engine::Button> CloseBtn;
    Engine::Handle<Engine::Node> Content;
    std::shared_ptr<HelpFormData> mHelpFormData;
};

}  // namespace KF::Main
