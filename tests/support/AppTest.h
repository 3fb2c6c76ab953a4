#pragma once

#include <string>

#include "app/core/Managers.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// A running engine whose scene holds the application's managers under "Builtin", with no procedure running. The UI
/// groups are "Default", "Second" and "Third" at depths 1 to 3, the entity group is "Game", and the sound groups are
/// "Music" and "Sound".
class AppTest : public EngineTest {
protected:
    void Populate() override;

    /// Overridden to put further layout elements under "Builtin".
    virtual std::string MoreLayout() { return {}; }

    template <class T>
    static T& Get() {
        return App::Managers::Get<T>();
    }
};

}  // namespace Testing
