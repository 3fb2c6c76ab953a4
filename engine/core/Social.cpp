/*
 * Passes sign-ins to an authenticator kept for the run. The default one answers at once with no
 * value, and is back after a shutdown.
 */
#include "engine/core/Social.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct SocialState {
    std::function<void(Social::SignedIn)> authenticator = [](const Social::SignedIn& onDone) { onDone(std::nullopt); };
};

}  // namespace

void Social::SetAuthenticator(std::function<void(SignedIn)> authenticator) {
    PerRun<SocialState>().authenticator = std::move(authenticator);
}

void Social::Authenticate(SignedIn onDone) {
    PerRun<SocialState>().authenticator(std::move(onDone));
}

}  // namespace Engine
