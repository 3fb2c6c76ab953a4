#pragma once

#include "engine/animation/clips/ClipSet.h"
#include "engine/core/Handle.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class SpriteRenderer;

/// A track joined to the node that it moves. It remembers how it found the node.
class TrackBinding {
public:
    /// Throws a MissingNodeError when the node, or the component that the property needs, is not under `root`.
    TrackBinding(const ClipTrack& track, Node& root);

    void Show(double time) const;
    void Restore() const;

private:
    void FindComponents();
    ClipValue Read() const;
    void Write(const ClipValue& value) const;
    Color ReadColor() const;
    void WriteColor(const Color& color) const;

    const ClipTrack* mTrack;
    Handle<Node> mNode;
    Handle<CanvasGroup> mGroup;
    Handle<Graphic> mGraphic;
    Handle<Image> mImage;
    Handle<SpriteRenderer> mRenderer;
    ClipValue mRest;
};

}  // namespace Engine
