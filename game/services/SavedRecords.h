#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"

/// Keeps the records of the player, the missions and the statistics in step: they enter the settings store together,
/// so whenever the process dies the disk holds all three as of one moment.
namespace KF::Main::SavedRecords {

/// Calls `read` when the settings store has the key. False when it has not, or when `read` throws a FieldError: the
/// text is then logged as unreadable and moved to "<key>.Unreadable", and the caller starts afresh.
bool Load(const std::string& key, const std::function<void()>& read);

/// Adds a service that has started. `store` puts its record into the settings store.
void Join(Engine::Owner service, std::function<void()> store);

/// Stores the record of every service that has joined. They reach the disk within a second.
void StoreAll();

/// For a change that must not be lost: within a second, all records are stored and written to disk.
void FlushSoon();

}  // namespace KF::Main::SavedRecords
