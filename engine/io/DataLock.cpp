#include "engine/io/DataLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace Engine {

DataLock::DataLock(const std::filesystem::path& dataRoot) {
    std::error_code reportedByFirstWrite;
    std::filesystem::create_directories(dataRoot, reportedByFirstWrite);
    // The folder itself is locked, so there is no lock file to leave behind or to delete by mistake.
    mDescriptor = open(dataRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mDescriptor < 0 || flock(mDescriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;

    close(mDescriptor);
    throw FileError(fmt::format("The game is already running with the data directory '{}'.", dataRoot.string()));
}

DataLock::~DataLock() {
    if (mDescriptor >= 0) close(mDescriptor);
}

}  // namespace Engine
