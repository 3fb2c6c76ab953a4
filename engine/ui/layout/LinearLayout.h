#pragma once

#include <array>

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// How a row or column sizes its children along an axis.
enum class ChildSizing {
    /// They keep their size, unless they have a size fitter.
    Own,
    Preferred,
    /// Along the line they share the room equally; across it each takes all.
    Fill,
};
constexpr std::string_view EnumNames(ChildSizing) {
    return "Own Preferred Fill";
}

/// Places children one after another.
class LinearLayout : public LayoutGroup {
public:
    /// Negative makes them overlap.
    void SetSpacing(float spacing) { Change(mSpacing, spacing); }

    void Arrange(int axis) override;
    void ListFields(Fields& fields) override;

protected:
    explicit LinearLayout(int axis) : mAxis(axis) {}

    float ContentLength(int axis) override;

private:
    float ChildLength(Node& child, int axis) const;
    float ShareOf(const Node& child) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int mAxis;
    float mSpacing = 0;
    std::array<ChildSizing, 2> mSizing{};
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// From the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace Engine
