#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/cardgame/PlayerData.h"
#include "game/shell/ItemRender.h"

namespace KF::Main {

/// A player's head with its frame, name and crown, over the widget `head`.
class UIHead : public ItemRender {
public:
    explicit UIHead(Engine::Node& node);

    /// Shows the crown of a place from 1; the fourth, and 0, have none.
    static void ShowCrown(Engine::Image& crown, int rank);

    using ItemRender::SetData;
    /// An empty name or head leaves what is shown.
    void SetData(const PlayerData& player);
    /// An empty path, or no callback, leaves what is there.
    void SetHeadImg(std::string_view url, std::function<void()> onClick = {});
    void SetClickHandle(std::function<void()> onClick) { mCallback = std::move(onClick); }
    void SetFrameVisible(bool visible) { mTfBg->SetActive(visible); }
    void ReloadRank(int rank, bool show);

    Engine::Image& ImgHead() const { return *mImgHead; }

private:
    void OnHeadClick();

    Engine::Handle<Engine::Image> mImgHead;
    Engine::Handle<Engine::Image> mCrownImage;
    Engine::Handle<Engine::Node> mTfBg;
    Engine::Handle<Engine::Text> mTextName;
    std::function<void()> mCallback;
};

}  // namespace KF::Main
