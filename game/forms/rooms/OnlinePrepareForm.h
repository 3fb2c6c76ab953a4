#pragma once

#include <array>
#include <optional>

#include "game/forms/common/UIButton.h"
#include "game/forms/common/UIHead.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The waiting room of an online game: it connects, finds three opponents when asked, and takes the room's price as the
/// game starts.
class OnlinePrepareForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnNotification(const KFEventArgs& event);
    void ShowRoom();
    void ShowConnected();
    void ShowServiceInfo();
    void ShowPlayerInfos();
    Engine::Routine AutoStart();

    static void OnBtnMatch();
    void OnBtnStart();
    void OnBtnBack();
    void OnBtnSetting();

    Engine::Handle<Engine::Node> mNodeConnect;
    Engine::Handle<Engine::Node> mNodeMatch;
    Engine::Handle<Engine::Text> mTextServiceInfo;
    Engine::Handle<Engine::Node> mNodeStart;
    /// By seat.
    std::array<std::optional<UIHead>, 4> mUIHeads;
    std::optional<UIButton> mBtnMatch;
    std::optional<UIButton> mBtnStart;
};

}  // namespace KF::Main
