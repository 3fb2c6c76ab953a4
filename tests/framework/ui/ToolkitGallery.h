#pragma once

#include "engine/layout/Layout.h"
#include "tests/support/UiTest.h"

namespace Testing {

/// The toolkit's gallery on the canvas, after its first frame.
class ToolkitGallery : public UiTest {
protected:
    void Populate() override {
        UiTest::Populate();
        mGallery = Engine::Layout::Read("Fixtures/Toolkit.xml")->Instantiate(mCanvas.Get());
        Step();
    }

    Engine::Node& At(std::string_view path) const { return mGallery->At(path); }
    template <class T>
    T& At(std::string_view path) const {
        return mGallery->At<T>(path);
    }

    /// Drags from the node's middle in that many frames, lets go and waits for things to settle.
    void Swipe(std::string_view path, Engine::Vec2 by, int frames = 20) {
        Drag(MiddleOf(At(path)), by, frames);
        Release();
        Wait(0.5);
    }

    Engine::Handle<Engine::Node> mGallery;
};

}  // namespace Testing
