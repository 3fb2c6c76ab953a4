#pragma once

#include "engine/text/Text.h"

namespace KF::Main {

/// One cell of the dice game's history.
class Zedi7RecordItem : public Engine::Component {
public:
    /// A number that is no sum of two dice leaves the cell empty.
    void SetText(int number);

    void ListFields(Engine::Fields& fields) override;

private:
    /// For a small sum, a big one and a seven. Each lies on a chip of its own, which is its parent.
    Engine::Handle<Engine::Text> Title1;
    Engine::Handle<Engine::Text> Title2;
    Engine::Handle<Engine::Text> Title3;
};

}  // namespace KF::Main
