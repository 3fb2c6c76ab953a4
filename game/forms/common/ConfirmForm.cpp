/*
 * Asks the player a question and passes the answer to the action in ConfirmData. Besides the usual
 * opening as a form, OpenEarly builds the dialog straight from a built-in template and calls
 * OnInit and OnOpen itself. CurEarlyForm remembers that dialog, and OnClick uses it to choose the
 * matching way to close.
 */
#include "game/forms/common/ConfirmForm.h"

#include "framework/core/KFDebug.h"
#include "game/shell/GameEntry.h"
#include "game/shell/startup/BuiltinDataComponentGame.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(ConfirmForm);

void ConfirmForm::OpenEarly(ConfirmData question) {
    // Only one early dialog stands at a time. The older one goes without an answer, and its action
    // is never called.
    if (CurEarlyForm) CurEarlyForm->CloseEarly();
    const Layout& layout = GameEntry::BuiltinDataGame->ConfirmFormTemplate();
    CurEarlyForm = BuiltinDataComponentGame::Show(layout).Require<ConfirmForm>();
    CurEarlyForm->OnInit({});
    CurEarlyForm->OnOpen(std::move(question));
}

void ConfirmForm::CloseEarly() {
    OnClose(false, {});
    GetNode().Destroy();
}

void ConfirmForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mTextTips = At<Text>("Content/TextTips");
    mBtnNo.emplace(
        At("Content/NodeBtn/BtnNo"), [this] { OnClick(false); }, "Okay");
    mBtnOkay.emplace(
        At("Content/NodeBtn/BtnOkay"), [this] { OnClick(true); }, "Okay");
}

void ConfirmForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    const auto* question = std::any_cast<ConfirmData>(&userData);
    mConfirmData = question ? *question : ConfirmData();
    if (!question) {
        KFDebug::Error("ConfirmData is null !!!");
        // With no question there is no action either, so this just closes the dialog.
        OnClick(false);
        return;
    }
    mTextTips->SetText(question->mStrMessage);
    mBtnNo->SetText(question->mStrCancel);
    mBtnOkay->SetText(question->mStrConfirm);
    mBtnNo->GetNode().SetActive(!question->mIsSingle);
}

// The action is moved into a local first, as closing may destroy this object. The member is left
// empty, so a second click can't run the action again.
void ConfirmForm::OnClick(bool isConfirm) {
    // The dialog closes first, so that the action may ask again.
    const auto action = std::exchange(mConfirmData.mAction, nullptr);
    if (CurEarlyForm.Get() == this) {
        CloseEarly();
    } else {
        Close();
    }
    if (action) action(isConfirm);
}

}  // namespace KF::Main
