#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// Whatever a camera draws in a sorting order: a canvas or a renderer. While active and enabled it is drawn by the
/// cameras that show its node's layer: by rising order, then the farther first, then in tree order.
/// Whoever changes how one looks calls Revision::TouchPicture, or the frame is not drawn.
class Drawable : public Component {
public:
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order);

    /// Emits its triangles, back to front. It must leave the scene as it is.
    virtual void Draw(DrawList& list) = 0;

    void ListFields(Fields& fields) override;

private:
    int mSortingOrder = 0;
};

}  // namespace Engine
