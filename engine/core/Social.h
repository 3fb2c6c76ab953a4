#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct LocalUser {
    std::string name;
    std::string id;
    bool underage = false;
};

/// The device's own account service, on a device that has one.
namespace Social {

/// Gets no value when the sign-in failed.
using SignedIn = std::function<void(const std::optional<LocalUser>&)>;

/// For the host. Without an authenticator every sign-in fails.
void SetAuthenticator(std::function<void(SignedIn)> authenticator);
void Authenticate(SignedIn onDone);

}  // namespace Social
}  // namespace Engine
