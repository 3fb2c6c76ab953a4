#pragma once

#include <memory>
#include <vector>

#include "game/forms/common/UIHead.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// Lets the player choose one of the built-in heads.
class HeadForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowHeadImg();
    void OnSelectHead(int headId);

    /// The layout's own head, of which the others are copies.
    Engine::Handle<UIHead> mUIHead;
    std::vector<std::unique_ptr<UIHead>> mHeadList;
};

}  // namespace KF::Main
