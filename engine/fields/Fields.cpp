/*
 * Turns a FieldError into a noted mend, and walks vectors and colours as records with a member for
 * each axis or channel unless a subclass overrides that.
 */
#include "engine/fields/Fields.h"

namespace Engine {

bool Fields::TryVisit(const std::function<void()>& visit) {
    try {
        visit();
        return true;
    } catch (const FieldError& error) {
        Mend(error.what());
        return false;
    }
}

void Fields::VectorValue(std::span<float> axes) {
    // Four names, so at most four axes.
    constexpr std::array<std::string_view, 4> kNames{"x", "y", "z", "w"};
    BeginRecord();
    for (size_t i = 0; i < axes.size(); ++i) (*this)(kNames[i], axes[i]);
}

void Fields::ColorValue(Color& color) {
    BeginRecord();
    (*this)("r", color.r);
    (*this)("g", color.g);
    (*this)("b", color.b);
    (*this)("a", color.a);
}

}  // namespace Engine
