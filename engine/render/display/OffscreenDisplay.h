#pragma once

#include "engine/render/display/Display.h"

namespace Engine {

/// A display that nobody watches, for tests and tools. It costs nothing until the first capture, which starts GL.
class OffscreenDisplay : public Display {
public:
    /// With `drawsEveryFrame` it works as a window does, which is what a benchmark needs.
    explicit OffscreenDisplay(bool drawsEveryFrame = false);
    ~OffscreenDisplay() override;

    bool IsLive() const override { return mLive; }
    bool CanShow() const override { return mLive; }
    glm::ivec2 SurfaceSize() const override;
    GlDevice& Gl() override;
    void Swap() override;
    /// What it draws on stays until it is drawn over.
    bool KeepsPicture() const override { return mLive; }

    std::string ClipboardText() const override { return mClipboard; }
    void SetClipboardText(const std::string& text) override { mClipboard = text; }

private:
    struct Context;

    bool mLive;
    std::unique_ptr<Context> mContext;
    std::string mClipboard;
};

}  // namespace Engine
