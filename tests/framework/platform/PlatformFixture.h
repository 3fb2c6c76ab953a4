#pragma once

#include "framework/platform/records/KFAdData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformScene.h"
#include "tests/support/RecordingShell.h"

namespace Testing {

/// The platform component over a shell that records its calls.
class PlatformFixture : public EngineTest {
protected:
    void Configure(Engine::Environment& environment) override { environment.java = mShell; }
    void Populate() override { BuildPlatformScene(); }

    /// A message from the shell, and the frame that delivers it.
    void Receive(std::string method, std::string text) {
        mShell->Post(std::string(KF::PlatformComponentBase::kNodePath), std::move(method), std::move(text));
        Step();
    }

    void ReceiveAd(std::string method, KF::AdsType type, std::string placeId, KF::CallBackStatus status) {
        Receive(std::move(method), KF::KFAdData(type, std::move(placeId), status).Serialization());
    }

    /// "name parameter" for each call since the last time; for those that take two texts.
    std::vector<std::string> TakeNamedCalls() {
        std::vector<std::string> calls;
        for (const auto& call : mShell->TakeCalls()) calls.push_back(call.Text(0) + " " + call.Text(1));
        return calls;
    }

    std::shared_ptr<RecordingShell> mShell = std::make_shared<RecordingShell>();
};

}  // namespace Testing
