#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// Makes checked backups of a store file on a thread of its own, so a save does not wait for the
/// copy. The backup on disk is always whole: each copy is written to `<backup>.partial`, synced,
/// passed through the full integrity check and only then renamed over the previous backup, so a
/// copy of a damaged file, or one cut short by a crash, never replaces a good backup. Requests
/// made while a copy runs are served by one more copy of the latest committed state.
class SqliteBackupWorker {
public:
    SqliteBackupWorker(std::string sourcePath, std::string backupPath);
    /// Finishes the requested copies, then stops the thread.
    ~SqliteBackupWorker();
    SqliteBackupWorker(const SqliteBackupWorker&) = delete;
    SqliteBackupWorker& operator=(const SqliteBackupWorker&) = delete;

    /// Asks for a copy of the latest committed state. Logs (on the calling thread) what went wrong
    /// with copies finished since the last call.
    void Request();
    /// Waits until no copy is pending or running; true when the last copy succeeded.
    bool Finish();

    /// Copies the committed contents of `source` into a checked backup at `backupPath`. Returns
    /// false and sets `error` on failure; the previous backup is left as it was then. Any thread,
    /// as long as `source` is used by no other thread meanwhile.
    static bool WriteCheckedCopy(sqlite3* source, const std::string& backupPath, std::string& error);

private:
    void Run();
    void ReportErrors();

    const std::string sourcePath_;
    const std::string backupPath_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool pending_ = false;
    bool running_ = false;
    bool stopping_ = false;
    bool lastSucceeded_ = true;
    std::string unreportedError_;
    std::thread thread_;  // started at the first request
};

}  // namespace engine
