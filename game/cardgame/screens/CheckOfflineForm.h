#pragma once

#include "game/shell/KFForm.h"

namespace KF::Main {

/// Says that auto-play needs a network connection.
class CheckOfflineForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    Engine::Handle<Engine::Button> OkBtn;
};

}  // namespace KF::Main
