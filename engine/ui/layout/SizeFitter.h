#pragma once

#include <array>

#include "engine/ui/layout/LayoutDriver.h"

namespace Engine {

/// Gives its node the size that the node's text, image or layout group prefers.
class SizeFitter : public LayoutDriver {
public:
    bool Fits(int axis) const { return mFits[axis]; }

    void Arrange(int axis) override;
    void ListFields(Fields& fields) override;

private:
    std::array<bool, 2> mFits{};
};

}  // namespace Engine
