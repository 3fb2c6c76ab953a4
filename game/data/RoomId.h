#pragma once

/// The rows of the RoomInfo table that have rules of their own.
namespace KF::Main::RoomId {

constexpr int kLocal = 0;

}  // namespace KF::Main::RoomId
