/*
 * Ties a button node to an action, with a click sound before it. Without an action a click does
 * nothing and makes no sound.
 */
#include "game/forms/common/UIButton.h"

#include "engine/ui/controls/Button.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

UIButton::UIButton(Node& node, std::function<void()> action, std::string_view text)
    : ItemRender(node), mAction(std::move(action)) {
    // Without such a child mText stays null, and SetText then does nothing.
    if (const Node* label = node.Find("Text")) mText = label->GetComponent<Text>();
    node.Require<Button>().Clicked().Connect(this, &UIButton::OnClick);
    SetText(text);
}

void UIButton::SetText(std::string_view text) {
    if (mText && !text.empty()) mText->SetText(text);
}

void UIButton::OnClick() {
    if (!mAction) return;
    SoundExtension::PlaySound(SoundId::kClick);
    mAction();
}

}  // namespace KF::Main
