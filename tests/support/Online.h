#pragma once

#include <thread>

#include "engine/net/Network.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WebServer.h"

namespace Testing {

/// Gives a fixture a server, and a network that reaches nothing else.
template <class Fixture = EngineTest>
class Online : public Fixture {
protected:
    void Configure(Engine::Environment& environment) override {
        Fixture::Configure(environment);
        environment.network = Engine::Network::ForSystem({Engine::Reachability::LocalNetwork, true});
    }

    /// Runs frames until the condition holds. While a request is in flight the game's clock all but stands still, so
    /// that a slow machine causes no time-out.
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            if (Engine::Host().network->RequestsInFlight() == 0) {
                this->Step();
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            this->mClock->Advance(std::chrono::milliseconds(1));
            this->mRuntime->Step();
        }
        ASSERT_TRUE(condition()) << "It never happened.";
    }

    WebServer mServer;
};

}  // namespace Testing
