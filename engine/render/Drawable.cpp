/*
 * Keeps a drawable's place in the sorting order, and asks for a new picture only when it changes.
 */
#include "engine/render/Drawable.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Revision.h"

namespace Engine {

void Drawable::SetSortingOrder(int order) {
    if (std::exchange(mSortingOrder, order) != order) Revision::TouchPicture();
}

void Drawable::ListFields(Fields& fields) {
    fields("sortingOrder", mSortingOrder);
}

}  // namespace Engine
