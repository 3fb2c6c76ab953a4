#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/frame/DamageTracker.h"

namespace Engine {

class Camera;
class Display;
class Drawable;
class Node;

/// Turns the scene into pictures: finds and sorts what the cameras show, and hands it to the display's GL device.
class Painter {
public:
    /// Draws and shows the frame, unless the display shows it already. Where the display keeps its picture, only
    /// what changed is drawn and shown.
    void Present(Display& display);
    /// Draws what the screen shows into a render target of any size, from nothing.
    void PaintScreenInto(Texture& target);
    /// The same over what the target held after the last call with this tracker, painting only what changed since.
    Repaint PaintScreenInto(Texture& target, DamageTracker& kept);
    void PaintTarget(Camera& camera);

    RenderStats stats;
    /// Zero while the picture is drawn at the display's own resolution.
    glm::ivec2 resolution{};

private:
    struct Entry {
        Drawable* drawable = nullptr;
        int treeOrder = 0;
        int sortingOrder = 0;
        float distance = 0;
    };

    void FindDrawables(const Node& node);
    void AddView(const Camera& camera, bool intoTexture);
    /// Fills the list, and returns the background.
    Color ListScreen(bool intoTexture);
    Color ListStretched(Texture& picture);
    /// Ends the list, with its textures as they will be drawn.
    void Seal();
    /// Null stands for the display's surface.
    void Submit(Texture* target, const Color& background, const Repaint& repaint);

    DrawList mList;
    /// Everything enabled, in tree order, as of mStructure.
    std::vector<Drawable*> mDrawables;
    std::vector<Entry> mSorted;
    uint64_t mStructure = 0;
    uint64_t mShownPicture = 0;
    /// What the display's surface holds.
    DamageTracker mShown;
    /// The repainted areas in the surface's pixels.
    std::vector<PixelRect> mSurfaceAreas;
    std::shared_ptr<Texture> mLowResolution;
    DamageTracker mLowResolutionShown;
    Geometry mScreenQuad;
};

}  // namespace Engine
