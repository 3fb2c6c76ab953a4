#pragma once

#include "desktop/shell/ShellAds.h"
#include "desktop/shell/ShellCall.h"
#include "desktop/shell/ShellJournal.h"
#include "desktop/shell/ShellOptions.h"
#include "desktop/shell/ShellScreen.h"
#include "desktop/shell/ShellStore.h"
#include "engine/core/Signal.h"
#include "engine/java/JavaBridge.h"

namespace Desktop {

/// Plays a phone's two shell classes, for one run. Like them it answers by message on a later frame; unlike them it
/// sends nothing off the machine. The host hands it to the engine as the Environment's Java bridge.
class DesktopShell : public Engine::JavaBridge {
public:
    explicit DesktopShell(ShellOptions options = {});

    // From now on the shell answers by itself instead of asking the player. With nobody to read them, it shows no
    // more notices either.
    void SetAdAnswer(AdAnswer answer);
    void SetStoreAnswer(StoreAnswer answer);

    /// Emitted for each static call, before it is carried out.
    Engine::Signal<const ShellCall&>& Called() { return mCalled; }
    /// Calls an entry point of the platform component at the start of the next frame.
    void Send(std::string method, std::string text);

    Engine::JavaObject New(const std::string& className, const Engine::JavaArguments& arguments) override;
    Engine::JavaObject NewArray(const std::string& elementClass, std::span<const Engine::JavaObject> elements) override;
    Engine::JavaValue Call(const Engine::JavaObject& object, const std::string& method,
                           const Engine::JavaArguments& arguments, Engine::JavaResult result) override;
    Engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const Engine::JavaArguments& arguments, Engine::JavaResult result) override;

private:
    /// False for a method that the shell does not have.
    bool Perform(const ShellCall& call);
    bool PerformAdCall(const ShellCall& call);
    void PerformCustomAction(const ShellCall& call);
    std::optional<Engine::JavaValue> Query(const ShellCall& call) const;
    void SendRemoteConfig();
    void LogIn();
    void ShowNotice(ShellNotice notice);

    ShellOptions mOptions;
    Engine::Signal<const ShellCall&> mCalled;
    ShellScreen mScreen;
    ShellAds mAds{mOptions.ads, mScreen};
    ShellStore mStore{mScreen};
    ShellJournal mJournal;
    bool mIsLoggedIn = false;
    bool mIsUnattended = false;
};

}  // namespace Desktop
