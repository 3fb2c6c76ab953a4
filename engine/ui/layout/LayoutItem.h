#pragma once

#include "engine/ui/layout/LayoutDriver.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

/// Says how layout groups and size fitters treat its node, over what the node's other components prefer.
class LayoutItem : public LayoutDriver, public LayoutSource {
public:
    void SetWidth(std::optional<float> width) { Change(mWidth, width); }
    void SetHeight(std::optional<float> height) { Change(mHeight, height); }
    /// Its share of the room that is left over in a row or column.
    float Flexible() const { return mFlexible; }
    /// The group around it leaves it where it is.
    bool IsIgnored() const { return mIgnored; }

    std::optional<float> LayoutWidth() override { return mWidth; }
    std::optional<float> LayoutHeight() override { return mHeight; }
    int LayoutPriority() const override { return 2; }
    void Arrange(int /*axis*/) override {}
    void ListFields(Fields& fields) override;

private:
    std::optional<float> mWidth;
    std::optional<float> mHeight;
    float mFlexible = 0;
    bool mIgnored = false;
};

}  // namespace Engine
