#pragma once

#include <functional>

#include "engine/core/Handle.h"

/// Keeps the records of the player, the missions and the statistics in step: they enter the settings store together,
/// so whenever the process dies the disk holds all three as of one moment.
namespace KF::Main::SavedRecords {

/// Adds a service that has started. `store` puts its record into the settings store.
void Join(Engine::Owner service, std::function<void()> store);

/// Stores the record of every service that has joined. They reach the disk within a second.
void StoreAll();

/// Stores all records and writes them to disk before it returns.
void Flush();

/// For a change that must not be lost: within a second, all records are stored and written to disk.
void FlushSoon();

}  // namespace KF::Main::SavedRecords
