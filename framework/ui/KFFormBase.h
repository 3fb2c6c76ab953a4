#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/localization/Language.h"
#include "app/ui/UIFormLogic.h"
#include "framework/core/KFEventArgs.h"
#include "framework/ui/utils/SimpleTweenAnimation.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Font;
class Slider;
class Toggle;
}  // namespace Engine

namespace KF {

class UILocalization;

/// What every form shares: its own canvas, the notch rule, texts in the current language, and an ear on the broadcast
/// channel while it is open.
class KFFormBase : public App::UIFormLogic {
public:
    /// The step in sorting order between the forms of one group.
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.4f;

    /// The sorting order of the form's canvas.
    int Depth() const;
    /// That order when the form was set up.
    int OriginalDepth() const { return mOriginalDepth; }
    /// From the start of a close until the next opening.
    bool IsLeave() const { return mIsLeave; }
    void SetIsLeave(bool isLeave) { mIsLeave = isLeave; }
    /// Whether InitForm applies the notch rule.
    bool IsBangsHeight() const { return mIsBangsHeight; }
    void SetIsBangsHeight(bool isBangsHeight) { mIsBangsHeight = isBangsHeight; }
    bool IsIphoneXDevice() const { return mIsIphoneXDevice; }
    static bool IsPortrait();

    /// Each finds the control on the node at `path`, adds one if it may, and connects the callback for the life of the
    /// form. Null when the node has none and gets none.
    Engine::Button* AddButtonListener(std::string_view path, std::function<void()> callBack, bool isAutoAdd = false);
    Engine::Slider* AddSliderListener(std::string_view path, std::function<void(float)> callBack,
                                      bool isAutoAdd = false);
    Engine::Toggle* AddToggleListener(std::string_view path, std::function<void(bool)> callBack,
                                      bool isAutoAdd = false);

    /// Takes in the localised texts that were made after the form, and fills them.
    virtual void ReLocalization();
    virtual void ReLocalization(UILocalization& localization);

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    /// Needs InitForm or SetUpCanvas to have run.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    /// SetUpCanvas, and the notch rule.
    virtual void InitForm();
    /// Gives the form a canvas that sorts by itself, a canvas group and a hit tester, and stretches it over its parent.
    void SetUpCanvas();
    /// On an upright screen with a notch, lowers the rectangle's top edge below it.
    virtual void OpeniPhoneX(Engine::RectTransform& rect);
    /// Raises a background under the notch again.
    virtual void SetiPhoneXBg(Engine::RectTransform& rect);
    /// Hears the broadcast channel. A form may subscribe it to others too; an override calls this one first.
    virtual void OnEventHandle(const KFEventArgs& event);
    /// Fills the texts, unless they are in the current language already.
    virtual void Localization();
    /// The screen has taken another shape, and the anchors have moved what they hold. A form that measured something
    /// from the screen measures it again here, open or not, so that it looks as if it had been made at that size.
    virtual void OnScreenResized() {}

    /// Shared by all forms; null unless the game sets one.
    static std::shared_ptr<Engine::Font>& MainFont();

    Engine::Handle<Engine::Canvas> m_CachedCanvas;
    Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;
    float mBangsHeight = 44;
    std::optional<SimpleTweenAnimation> openAnimation;

private:
    template <class Control>
    Control* FindControl(std::string_view path, bool isAutoAdd);

    int mOriginalDepth = 0;
    bool mIsLeave = false;
    bool mIsBangsHeight = true;
    bool mIsIphoneXDevice = false;
    std::vector<Engine::Handle<UILocalization>> textsLocalization;
    bool isFristLocalization = false;
    App::Language m_Language = App::Language::Unspecified;
};

}  // namespace KF
