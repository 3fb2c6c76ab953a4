/*
 * Gives forms their common behaviour: canvas, notch offset, control listeners, localised texts and
 * the broadcast channel. InitForm or SetUpCanvas creates the canvas and canvas group that Depth()
 * and OnOpen use. The channel is joined in OnOpen and left in OnClose, so a closed form doesn't
 * hear of a language change there and catches up at its next opening. `m_Language` holds the
 * language last filled in, which lets repeated calls to Localization() end early.
 */
#include "framework/ui/KFFormBase.h"

#include <algorithm>

#include "app/localization/LocalizationComponent.h"
#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/HitTester.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFNotification.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UILocalization.h"

namespace KF {

using namespace Engine;

namespace {

struct FormFonts {
    std::shared_ptr<Font> m_MainFont;
};

}  // namespace

int KFFormBase::Depth() const {
    return m_CachedCanvas->SortingOrder();
}

bool KFFormBase::IsPortrait() {
    return Screen::Orientation() == ScreenOrientation::Portrait;
}

std::shared_ptr<Font>& KFFormBase::MainFont() {
    // Handed out by reference, so the font is set by assigning to the result.
    return PerRun<FormFonts>().m_MainFont;
}

template <class Control>
Control* KFFormBase::FindControl(std::string_view path, bool isAutoAdd) {
    Node& node = GetNode().At(path);
    if (auto* control = node.GetComponent<Control>(); control || !isAutoAdd) return control;
    auto& added = node.AddComponent<Control>();
    // Only an added button loses its transition; one that was on the node already keeps its own.
    if constexpr (std::same_as<Control, Button>) added.SetTransition(Transition::None);
    return &added;
}

Button* KFFormBase::AddButtonListener(std::string_view path, std::function<void()> callBack, bool isAutoAdd) {
    auto* button = FindControl<Button>(path, isAutoAdd);
    if (button) button->Clicked().Connect(this, std::move(callBack));
    return button;
}

Slider* KFFormBase::AddSliderListener(std::string_view path, std::function<void(float)> callBack, bool isAutoAdd) {
    auto* slider = FindControl<Slider>(path, isAutoAdd);
    if (slider) slider->ValueChanged().Connect(this, std::move(callBack));
    return slider;
}

Toggle* KFFormBase::AddToggleListener(std::string_view path, std::function<void(bool)> callBack, bool isAutoAdd) {
    auto* toggle = FindControl<Toggle>(path, isAutoAdd);
    if (toggle) toggle->ValueChanged().Connect(this, std::move(callBack));
    return toggle;
}

void KFFormBase::ListFields(Fields& fields) {
    fields("mBangsHeight", mBangsHeight);
    fields("openAnimation", openAnimation);
}

void KFFormBase::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    Localization();
    Screen::Resized().Connect(this, &KFFormBase::OnScreenResized);
}

void KFFormBase::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    // Keeps x and y and puts z back to 0: (12, 30, 5) becomes (12, 30, 0).
    GetTransform().SetLocalPosition(Vec3(Vec2(GetTransform().LocalPosition()), 0));
    // A form can open again after a close, so the alpha and the leave flag are put back first.
    m_CanvasGroup->SetAlpha(1);
    mIsLeave = false;
    KFNotification::AddNotification(KFConstant::Notification::EID_UI_BASE, this, &KFFormBase::OnEventHandle);
    Localization();
}

void KFFormBase::OnClose(bool isShutdown, const std::any& userData) {
    KFNotification::RemoveNotification(KFConstant::Notification::EID_UI_BASE, this, &KFFormBase::OnEventHandle);
    UIFormLogic::OnClose(isShutdown, userData);
}

void KFFormBase::InitForm() {
    SetUpCanvas();
    if (!mIsBangsHeight) return;
    // This call comes first because it sets `mIsIphoneXDevice`, which SetiPhoneXBg reads. With a
    // height of 44 and offsets of 0, the form's top goes to -44 and the background's to +44 within
    // it, so the background reaches under the notch.
    OpeniPhoneX(GetRect());
    Node* background = GetNode().Find("bgImage");
    if (!background) background = GetNode().Find("BgImage");
    if (background) SetiPhoneXBg(background->GetRect());
}

void KFFormBase::SetUpCanvas() {
    m_CachedCanvas = GetNode().GetOrAddComponent<Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    mOriginalDepth = Depth();
    m_CanvasGroup = GetNode().GetOrAddComponent<CanvasGroup>();
    GetRect().Stretch();
    GetNode().GetOrAddComponent<HitTester>();
}

void KFFormBase::OpeniPhoneX(RectTransform& rect) {
    // On other orientations the platform isn't asked, and `mIsIphoneXDevice` keeps its last value,
    // false at first.
    if (!IsPortrait()) return;
    mIsIphoneXDevice = GameEntryBase::Platform->IsIphoneX();
    if (mIsIphoneXDevice) rect.SetOffsetMax({0, -mBangsHeight});
}

void KFFormBase::SetiPhoneXBg(RectTransform& rect) {
    // Adds to the present offset, so a second call raises the background again, from 44 to 88;
    // OpeniPhoneX sets its offset outright.
    if (mIsIphoneXDevice) rect.SetOffsetMax(rect.OffsetMax() + Vec2(0, mBangsHeight));
}

void KFFormBase::OnEventHandle(const KFEventArgs& event) {
    if (event.EventType == KFConstant::Notification::LANGUAGE) Localization();
    // An ORIENTATION event has to carry an int.
    if (event.EventType == KFConstant::Notification::ORIENTATION) OnOrientationChanged(event.Payload<int>());
}

void KFFormBase::Localization() {
    const App::Language language = GameEntryBase::Localization->GetLanguage();
    // Stores the new language and compares the one before, so a second call in the same language
    // stops here.
    if (std::exchange(m_Language, language) == language) return;
    // The tree is searched once, while `isFristLocalization` is still false; texts made later come
    // in through ReLocalization.
    if (!std::exchange(isFristLocalization, true)) {
        const std::vector<UILocalization*> found = GetNode().GetComponentsInChildren<UILocalization>(true);
        textsLocalization.assign(found.begin(), found.end());
    }
    // Null handles go before the loop dereferences them.
    std::erase(textsLocalization, nullptr);
    for (const Handle<UILocalization>& text : textsLocalization) text->SetText();
}

void KFFormBase::ReLocalization() {
    for (UILocalization* text : GetNode().GetComponentsInChildren<UILocalization>(true)) ReLocalization(*text);
}

void KFFormBase::ReLocalization(UILocalization& localization) {
    std::erase(textsLocalization, nullptr);
    // A text that is known already is filled again but not added twice.
    if (std::ranges::find(textsLocalization, &localization, &Handle<UILocalization>::Get) == textsLocalization.end()) {
        textsLocalization.emplace_back(localization);
    }
    // Doesn't look at `m_Language`: a new text needs filling even when the language is unchanged.
    localization.SetText();
}

}  // namespace KF
