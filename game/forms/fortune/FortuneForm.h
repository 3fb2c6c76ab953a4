#pragma once

#include <array>
#include <optional>

#include "engine/animation/Tween.h"
#include "game/forms/fortune/FortuneItem.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The four lucky charms, offered at the table. Each claim adds to a total that is only for show. It takes no open
/// data.
class FortuneForm : public KFForm {
public:
    using KFForm::Close;
    /// Once the slots have shrunk away.
    void Close() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    static constexpr int kSlotCount = 4;
    static constexpr std::array<int, kSlotCount> mFortuneValues{100, 100, 100, 100};
    /// In seconds.
    static constexpr std::array<int, kSlotCount> mFortuneCDs{30, 60, 120, 180};

    void CheckRefreshDaily();
    void Refresh();
    void ShowFadeEffect();
    void HideFadeEffect(std::function<void()> onDone);
    Engine::Tween ScaleSlot(int index, float to, float delay);

    void ClickButton_Close() { Close(); }
    void OnClick(int index);
    static void ClaimByAd(int index);
    static void RecordClaim(int index, bool isFree);
    void ShowEfectForm(int index, bool isFree);
    static void Celebrate(int index);

    Engine::Handle<Engine::Text> mText_Title;
    Engine::Handle<Engine::Text> mText_TotalFortuneValue;
    std::array<Engine::Handle<Engine::Node>, kSlotCount> mItems;
    std::array<std::optional<FortuneItem>, kSlotCount> mFortuneItemArray;

    /// A claim was made, so it is the celebration that gives the table its banner back.
    bool mIsShowEffect = false;
    bool mIsHiding = false;
    Engine::Scope mFading;
};

}  // namespace KF::Main
