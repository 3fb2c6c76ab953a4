#pragma once

/// The time spans and collections that a leaderboard request may name.
namespace KF::GPConstant::LeaderboardVariant {

constexpr char TimeSpan_TIME_SPAN_DAILY[] = "TimeSpan.TIME_SPAN_DAILY";
constexpr char TimeSpan_TIME_SPAN_WEEKLY[] = "TimeSpan.TIME_SPAN_WEEKLY";
constexpr char TimeSpan_TIME_SPAN_ALL_TIME[] = "TimeSpan.TIME_SPAN_ALL_TIME";
constexpr char CollectionType_COLLECTION_PUBLIC[] = "CollectionType.COLLECTION_PUBLIC";
constexpr char CollectionType_COLLECTION_FRIENDS[] = "CollectionType.COLLECTION_FRIENDS";

}  // namespace KF::GPConstant::LeaderboardVariant
