/*
 * Fills a head widget with a player's picture, name and crown, and runs a callback when it is
 * clicked. The button and the crown are optional: without the one no click is connected, and
 * without the other ReloadRank does nothing.
 */
#include "game/forms/common/UIHead.h"

#include "engine/ui/controls/Button.h"
#include "framework/ui/UIUtils.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

UIHead::UIHead(Node& node)
    : ItemRender(node),
      mImgHead(node.At<Image>("ImgHead")),
      mTfBg(node.At("ImgBg")),
      mTextName(node.At<Text>("TextName")) {
    if (auto* button = node.GetComponent<Button>()) button->Clicked().Connect(this, &UIHead::OnHeadClick);
    if (const Node* crown = node.Find("CrownImage")) mCrownImage = crown->Require<Image>();
}

void UIHead::ShowCrown(Image& crown, int rank) {
    // Places 1, 2 and 3 have a picture each. The last picture is also the fallback, so the places
    // without a crown must be turned away here.
    const bool isCrowned = rank != 0 && rank != 4;
    crown.GetNode().SetActive(isCrowned);
    if (!isCrowned) return;
    UIUtils::ReplaceImageInAtlas(crown, rank == 1   ? "Game/ui_icon_jinguan"
                                        : rank == 2 ? "Game/ui_icon_yingguan"
                                                    : "Game/ui_icon_tongguan");
}

void UIHead::SetData(const PlayerData& player) {
    if (!player.mName.empty()) {
        mTextName->SetText(player.mName);
        mTextName->GetNode().SetActive(true);
    }
    SetHeadImg(player.mHead);
}

void UIHead::SetHeadImg(std::string_view url, std::function<void()> onClick) {
    if (!url.empty()) UIUtils::ReplaceImageInAtlas(mImgHead, url);
    if (onClick) mCallback = std::move(onClick);
}

void UIHead::ReloadRank(int rank, bool show) {
    // Rank 0 stands for no crown, so it also serves to hide one.
    if (mCrownImage) ShowCrown(*mCrownImage, show ? rank : 0);
}

void UIHead::OnHeadClick() {
    // The callback is tested at each click because it can be set after the click is connected, or
    // not at all.
    if (!mCallback) return;
    SoundExtension::PlaySound(SoundId::kClick);
    mCallback();
}

}  // namespace KF::Main
