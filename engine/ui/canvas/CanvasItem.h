#pragma once

namespace Engine {

class CanvasGroup;
class Graphic;
class RectClip;

/// A graphic with the nearest group and clip that hold it. Valid until the scene's structure changes.
struct CanvasItem {
    Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const RectClip* clip = nullptr;
};

}  // namespace Engine
