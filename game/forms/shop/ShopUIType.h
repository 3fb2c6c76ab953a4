#pragma once

namespace KF::Main {

/// The tabs of the shop screen, from the top.
enum class ShopUIType { Background = 0, Card = 1, Feature = 2 };

}  // namespace KF::Main
