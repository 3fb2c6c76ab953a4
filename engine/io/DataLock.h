#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other processes out of a data directory for as long as it lives. The system frees it when a process is killed.
class DataLock {
public:
    /// Creates the directory. Throws a FileError, fit to show the player, when another process holds it. A directory
    /// that can not be made needs no lock and gets none.
    explicit DataLock(const std::filesystem::path& dataRoot);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
    int mDescriptor = -1;
};

}  // namespace Engine
