/*
 * Declares the form that feeds a carousel with room cards: the scroll does the moving, and this
 * form keeps what each node shows.
 */
#pragma once

#include <map>
#include <vector>

#include "game/forms/common/GoldCounter.h"
#include "game/forms/rooms/InfinityScroll.h"
#include "game/forms/rooms/RoomItem.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The online rooms, as cards on a carousel.
class RoomForm : public KFForm {
public:
    using KFForm::Close;
    /// The player leaves without having chosen.
    void Close() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void MakePageDots(int count);
    RoomItem& GetItem(Engine::Node& node);
    void SetData(int index, Engine::Node& node);
    void OnCenter(int index, Engine::Node& node);
    void OnMove(float offset, Engine::Node& node);
    void OnClickBtnAction(int index, Engine::Node& node);
    void OnNotification(const KFEventArgs& event);

    Engine::Handle<InfinityScroll> Scroll;
    // One card per node of the ring, kept when the node is given another room, so entries are
    // added but never removed.
    std::map<const Engine::Node*, RoomItem> RoomDict;
    // One dot per room, in slot order; at least one.
    std::vector<Engine::Handle<Engine::Image>> Page;
    Engine::Handle<GoldCounter> mGold;
};

}  // namespace KF::Main
