#pragma once

namespace KF {

/// Listens to the engine's log: errors and exceptions go on to the platform's crash reporter, and with the custom value
/// "LogLocalWriter" every message is also written to a file.
class KFLogHelper {
public:
    /// Installs the hook, for the rest of the run.
    static void LogMessageReceived();
    /// Starts a new log file on the external storage, named by the product and the time.
    static void InitFileStream();
};

}  // namespace KF
