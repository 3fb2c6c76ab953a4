#pragma once

#include <any>

#include "app/event/EventComponent.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {

enum class UpdateResourceEventType {
    UpdateBuildInfo,
    UpdateResourceFile,
    CheckResourceFile,
    UpdateResource,
    LoadResource,
    CloseForm,
    ShowVideo,
    BackLogin,
    /// May carry a std::function<void()>, to be called when the bar is full.
    LoadResourceFinish,
    CloseLoading,
    /// Carries the path of a file that the game can not start without.
    LoadFailure,
};

/// How far the start has come, for the loading layer.
struct UpdateResourceEventArgs : App::TypedEventArgs<UpdateResourceEventArgs> {
    UpdateResourceEventType EventType{};
    std::any UserData;

    static void Fire(UpdateResourceEventType type, std::any userData = {}) {
        UpdateResourceEventArgs args;
        args.EventType = type;
        args.UserData = std::move(userData);
        App::FireEvent(*GameEntry::Event, nullptr, std::move(args));
    }
};

}  // namespace KF::Main
