/*
 * Lists the item's settings under their field names, the two sizes being optional.
 */
#include "engine/ui/layout/LayoutItem.h"

#include "engine/fields/Fields.h"

namespace Engine {

ENGINE_COMPONENT(LayoutItem);

void LayoutItem::ListFields(Fields& fields) {
    fields("width", mWidth);
    fields("height", mHeight);
    fields("flexible", mFlexible);
    fields("ignore", mIgnored);
}

}  // namespace Engine
