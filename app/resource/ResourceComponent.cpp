/*
 * Holds each load as a Request from the call that starts it until OnFrame completes it. Start
 * reads at once and queues the request even when the read failed, so that success and failure both
 * reach the caller later, by the same path. IsDue picks the requests whose turn has come, and
 * Complete makes the callback. A request is out of the queue before its callback runs, which
 * leaves the callback free to start other loads.
 */
#include "app/resource/ResourceComponent.h"

#include <algorithm>

#include "engine/core/Environment.h"
#include "engine/core/Guarded.h"
#include "engine/fields/Fields.h"
#include "engine/io/Files.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(ResourceComponent);

std::string ResourceComponent::ReadWritePath() const {
    return std::string(Files::kPersistentDataPath);
}

void ResourceComponent::InitResources(Owner owner, std::function<void()> onComplete) {
    // The package is a plain folder, so there is no index to read first.
    Request request{owner};
    request.onLoaded = [onComplete = std::move(onComplete)](const std::shared_ptr<Asset>&) { onComplete(); };
    // This asset only carries the request through the queue, so that onComplete comes on a later
    // frame like the callback of a load.
    Start(std::move(request), [] { return std::make_shared<Asset>("Package"); });
}

size_t ResourceComponent::LoadingCount() const {
    // A request whose owner has died stays queued until OnFrame drops it, but no longer counts.
    return std::ranges::count_if(mRequests, [](const Request& request) { return bool(request.owner); });
}

void ResourceComponent::ListFields(Fields& fields) {
    fields("resourceMode", mResourceMode);
}

void ResourceComponent::Start(Request request, const std::function<std::shared_ptr<Asset>()>& read) {
    request.frame = Time::FrameCount();
    try {
        request.asset = read();
        // What is asked for by itself is about to be shown, and comes decoded. A layout's pictures wait for its nodes.
        if (request.asset) request.asset->Prefetch();
    } catch (const std::exception& error) {
        Fail(request, error);
    }
    // The queue runs from high priority to low, and equals keep the order they were asked in: with
    // 5, 0, 0 waiting, a new 5 goes second and a new 0 goes last.
    const auto place = std::ranges::upper_bound(mRequests, request.priority, std::greater(), &Request::priority);
    mRequests.insert(place, std::move(request));
}

void ResourceComponent::OnFrame() {
    // Searched afresh each time, because a callback may start other loads.
    for (auto due = mRequests.begin(); (due = std::ranges::find_if(mRequests, IsDue)) != mRequests.end();) {
        Request request = std::move(*due);
        mRequests.erase(due);
        if (request.owner) Guarded([&] { Complete(request); });
    }
    // A load is polled until it is ready.
    if (!mRequests.empty()) FrameDemand::Next();
}

bool ResourceComponent::IsDue(const Request& request) {
    // Also ends the loop in OnFrame: a load started by a callback has this frame's number, so it
    // waits even if each callback starts another.
    if (request.frame == Time::FrameCount()) return false;
    // A request with a dead owner is due so that it gets removed, and one without an asset so that
    // its failure is reported. In lockstep the asset may not be ready yet, which leaves the
    // waiting to Complete.
    return !request.owner || !request.asset || Host().lockstep || request.asset->IsReady();
}

void ResourceComponent::Complete(Request& request) {
    try {
        if (request.asset) request.asset->Wait();
    } catch (const std::exception& error) {
        Assets::Forget(request.assetName);
        // Without an asset, the code below takes the failure branch.
        request.asset = nullptr;
        Fail(request, error);
    }
    if (request.asset) {
        request.onLoaded(request.asset);
    } else if (request.onFailed) {
        request.onFailed(request.errorMessage, request.failedFile);
    }
}

ResourceComponent::OnFailedFile ResourceComponent::IgnoringTheFile(OnFailed onFailed) {
    // An empty function must stay empty: wrapped, it would pass the check in Complete and throw
    // std::bad_function_call when called.
    if (!onFailed) return nullptr;
    return [onFailed = std::move(onFailed)](const std::string& errorMessage, const std::string&) {
        onFailed(errorMessage);
    };
}

void ResourceComponent::Fail(Request& request, const std::exception& error) {
    request.errorMessage = error.what();
    const auto* assetError = dynamic_cast<const AssetError*>(&error);
    // An error that is no AssetError, or that names no file, is put down to the asset that was
    // asked for.
    request.failedFile = assetError && !assetError->File().empty() ? assetError->File() : request.assetName;
}

}  // namespace App
