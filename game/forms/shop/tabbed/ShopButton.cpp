/*
 * Shows one of a tab's two looks and passes a click on with the tab's id. A clicked button selects
 * itself but leaves its neighbours alone, so the receiver of the action has to deselect them, as
 * ShopForm::OnClickTab does.
 */
#include "game/forms/shop/tabbed/ShopButton.h"

#include "engine/text/Text.h"

namespace KF::Main {

using namespace Engine;

ShopButton::ShopButton(Node& node, std::function<void(int)> action, int id, std::string_view normalText,
                       std::string_view selectedText)
    : ItemBase(node),
      mNormal(node.Find("Normal")),
      mSelected(node.Find("Selected")),
      mBtn(node.Require<Button>()),
      mId(id),
      Act(std::move(action)) {
    mBtn->Clicked().Connect(this, &ShopButton::OnBtnClick);
    SetSelected(false);
    if (mNormal) mNormal->At<Text>("Text").SetText(normalText);
    if (mSelected) mSelected->At<Text>("Text").SetText(selectedText.empty() ? normalText : selectedText);
}

void ShopButton::SetSelected(bool isSelected) {
    mIsSelected = isSelected;
    if (mNormal) mNormal->SetActive(!isSelected);
    if (mSelected) mSelected->SetActive(isSelected);
}

void ShopButton::OnBtnClick() {
    if (!mIsSelected) SetSelected(true);
    // A click on the selected tab arrives here too, so the action must bear repeats.
    if (Act) Act(mId);
}

}  // namespace KF::Main
