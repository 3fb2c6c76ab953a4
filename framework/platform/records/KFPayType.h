#pragma once

namespace KF {

enum class KFPayType {
    InApp = 1,
    /// A subscription.
    Sku = 2,
    NotConsumable = 3,
};

}  // namespace KF
