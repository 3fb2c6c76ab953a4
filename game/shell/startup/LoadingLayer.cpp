/*
 * Shows the start-up picture and moves a loading bar in answer to UpdateResourceEventArgs.
 * LoadResource starts a slow creep that stops short of full, LoadResourceFinish replaces it with a
 * quick run to the end and a callback, and CloseLoading destroys the node. A failure stops the bar
 * and shows the path instead. The routines share one fill amount, so the running one is stopped
 * before another takes over.
 */
#include "game/shell/startup/LoadingLayer.h"

#include "app/setting/SettingComponent.h"
#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFNotification.h"
#include "game/data/SettingKey.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(LoadingLayer);

void LoadingLayer::ListFields(Fields& fields) {
    fields("picture", mPicture);
}

void LoadingLayer::OnStart() {
    KFNotification::AddNotification(UpdateResourceEventArgs::EventId, this, &LoadingLayer::OnEventHandle);
    KFNotification::AddNotification(App::OpenUIFormFailureEventArgs::EventId, this, &LoadingLayer::OnOpenUIFormFailure);
    mImgBg1 = GetNode().At<Image>("ImgBg");
    LoadNode = GetNode().At("LoadSlider");
    LoadSlider = LoadNode->At<Image>("Fill Area/Fill");
    LoadSlider->SetFillAmount(0);
    LoadNode->SetActive(false);
    GameEntry::Setting->SetInt(SettingKey::kCodeVersion, GameEntry::KFConfig->CodeVersion);
    FitBackground();
    Screen::Resized().Connect(this, &LoadingLayer::FitBackground);
}

void LoadingLayer::OnLateFrame() {
    // The name is emptied when it is used below, so the picture is read once, on the first late
    // frame with a visible window.
    if (mPicture.empty() || Rendering::IsWindowHidden()) return;
    // Past the cache, so that its memory is freed with the layer.
    const std::string path =
        fmt::format("{}{}{}", Assets::kResources, std::exchange(mPicture, {}), Texture::kExtension);
    mImgBg1->SetSprite(Sprite::Create(Texture::Read(path)));
}

void LoadingLayer::OnDisable() {
    if (GameEntry::Event)
        KFNotification::RemoveNotification(UpdateResourceEventArgs::EventId, this, &LoadingLayer::OnEventHandle);
}

void LoadingLayer::FitBackground() {
    // Widens the picture on screens wider than 16:9, and never shrinks it. At 2400 x 1080 the
    // ratio is 1.25 and the scale 1.1875; at 1920 x 1080 it would be 0.95 and is raised to 1.
    const float widening = 0.95f * static_cast<float>(9 * Screen::Width()) / static_cast<float>(16 * Screen::Height());
    mImgBg1->GetTransform().SetLocalScale(Vec3(std::max(widening, 1.0f)));
}

void LoadingLayer::OnEventHandle(const UpdateResourceEventArgs& event) {
    switch (event.EventType) {
        case UpdateResourceEventType::LoadResource:
            GameEntry::Platform->HideLogo();
            LoadNode->SetActive(true);
            StartRoutine(Creep());
            break;
        case UpdateResourceEventType::LoadResourceFinish: {
            // The pointer form gives null when the event carries no function of exactly this type,
            // and the bar then fills without a callback.
            const auto* onFull = std::any_cast<std::function<void()>>(&event.UserData);
            // Creep may still be running, and would go on adding to the same bar.
            StopAllRoutines();
            StartRoutine(Finish(onFull ? *onFull : nullptr));
            break;
        }
        case UpdateResourceEventType::LoadFailure:
            // The reference form throws unless UserData holds a std::string, so a sender must not
            // pass a bare literal.
            ShowFailure(std::any_cast<const std::string&>(event.UserData));
            break;
        case UpdateResourceEventType::CloseLoading: GetNode().Destroy(); break;
        default: break;
    }
}

// The forms that open while this layer shows are the ones that were to replace it.
void LoadingLayer::OnOpenUIFormFailure(const App::OpenUIFormFailureEventArgs& event) {
    ShowFailure(event.FailedAssetName);
}

void LoadingLayer::ShowFailure(const std::string& path) {
    // This ends a pending Finish too, so its callback does not run after a failure.
    StopAllRoutines();
    LoadNode->SetActive(false);
    GetNode().At("Failure").SetActive(true);
    GetNode().At<Text>("Failure/Text").SetText(Localized("LoadFailedKey", path));
}

// Slows down as it goes: about 1 second to 0.5, 2.1 more to 0.8 and 2 more to 0.9, where it waits
// for Finish.
Routine LoadingLayer::Creep() {
    co_await FillTo(0.5f, 0.5f);
    co_await FillTo(0.8f, 1.0f / 7);
    co_await FillTo(0.9f, 1.0f / 20);
}

Routine LoadingLayer::Finish(std::function<void()> onFull) {
    co_await FillTo(1, 1);
    LoadNode->SetActive(false);
    if (onFull) onFull();
}

// Returns at once if the bar is already at the amount. The last step may go past it by up to one
// frame's worth.
Routine LoadingLayer::FillTo(float amount, float perSecond) {
    while (LoadSlider->FillAmount() < amount) {
        LoadSlider->SetFillAmount(LoadSlider->FillAmount() + perSecond * Time::Delta());
        co_await EndOfFrame();
    }
}

}  // namespace KF::Main
