#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/pool/ReferencePool.h"

namespace KF::Main {

/// What the challenge's rules page may be opened with. It returns to the pool when the last holder lets go.
struct HelpFormData : App::Reference {
    static std::shared_ptr<HelpFormData> Create(std::function<void(bool)> closeCallBack) {
        std::shared_ptr<HelpFormData> data = App::ReferencePool::Acquire<HelpFormData>();
        data->CloseCallBack = std::move(closeCallBack);
        return data;
    }

    void Clear() override { CloseCallBack = nullptr; }

    /// Called as the player closes the page.
    std::function<void(bool)> CloseCallBack;
};

}  // namespace KF::Main
