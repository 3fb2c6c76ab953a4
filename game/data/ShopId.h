#pragma once

/// The rows of the ShopInfo table that have rules of their own.
namespace KF::Main::ShopId {

constexpr int kRemoveAds = 101;
constexpr int kCardRecord = 102;
constexpr int kLimitedTable = 408;

}  // namespace KF::Main::ShopId
