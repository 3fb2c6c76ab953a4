#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/canvas/CanvasItem.h"

namespace Engine {

class Canvas;
class Node;

/// Knows which graphics each canvas draws and which groups and clips hold them. It walks the scene again only after
/// the scene's structure has changed.
class CanvasIndex {
public:
    struct Entry {
        Canvas* canvas = nullptr;
        int treeOrder = 0;
    };

    static CanvasIndex& Current();

    void Refresh();
    /// The canvases that sort by themselves, back to front.
    std::span<const Entry> InDrawOrder();

private:
    /// What a node inherits from those above it.
    struct Context {
        Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const RectClip* clip = nullptr;
        bool hidden = false;
    };

    void Walk(const Node& node, Context context);
    void EnterCanvas(Canvas& canvas, Context& context);

    uint64_t mStructure = 0;
    std::vector<Entry> mCanvases;
};

}  // namespace Engine
