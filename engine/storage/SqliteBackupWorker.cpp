#include "engine/storage/SqliteBackupWorker.h"

#include "engine/core/Log.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteFiles.h"

namespace engine {
namespace {

// Writes the copy to `partial` as a self-contained file (no -wal) and syncs it.
bool WritePartial(sqlite3* source, const std::string& partial, std::string& error) {
    auto target = SqliteConnection::Open(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!target) return false;
    SqliteFiles::Step("copy the store");
    if (!target->Exec("PRAGMA synchronous = FULL") || !SqliteFiles::CopyDatabase(source, target->Handle(), error)) {
        if (error.empty()) error = target->ErrorMessage();
        return false;
    }
    SqliteFiles::Step("store copied");
    // The copy inherits the WAL flag; a backup is a single file instead.
    if (!target->Exec("PRAGMA journal_mode = DELETE")) {
        error = target->ErrorMessage();
        return false;
    }
    return true;
}

}  // namespace

SqliteBackupWorker::SqliteBackupWorker(std::string sourcePath, std::string backupPath)
    : sourcePath_(std::move(sourcePath)), backupPath_(std::move(backupPath)) {}

SqliteBackupWorker::~SqliteBackupWorker() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    ReportErrors();
}

void SqliteBackupWorker::Request() {
    ReportErrors();
    {
        std::unique_lock lock(mutex_);
        pending_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

bool SqliteBackupWorker::Finish() {
    bool succeeded = true;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_ && !running_; });
        succeeded = lastSucceeded_;
    }
    ReportErrors();
    return succeeded;
}

void SqliteBackupWorker::ReportErrors() {
    std::string error;
    {
        std::unique_lock lock(mutex_);
        error.swap(unreportedError_);
    }
    if (!error.empty()) Log::Error("{}", error);
}

void SqliteBackupWorker::Run() {
    // Its own read-only connection: WAL lets it read the last committed state while the game writes.
    std::string openError;
    auto source = SqliteConnection::Open(sourcePath_, SQLITE_OPEN_READONLY, openError);
    if (source) sqlite3_busy_timeout(source->Handle(), SqliteFiles::kBusyTimeoutMs);
    // Folding the WAL into the file syncs it, which would stall a save; the store leaves it to this
    // thread, after each copy. PASSIVE never waits for the game's writes.
    std::string checkpointError;
    auto checkpointer = SqliteConnection::Open(sourcePath_, SQLITE_OPEN_READWRITE, checkpointError);
    if (checkpointer) checkpointer->Exec("PRAGMA synchronous = FULL");
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping with nothing left to copy
        pending_ = false;
        running_ = true;
        lock.unlock();
        std::string error = openError;
        bool ok = source && WriteCheckedCopy(source->Handle(), backupPath_, error);
        if (checkpointer) checkpointer->Exec("PRAGMA wal_checkpoint(PASSIVE)");
        lock.lock();
        running_ = false;
        lastSucceeded_ = ok;
        if (!ok) {
            unreportedError_ = "Saved game '" + sourcePath_ + "': could not write the backup '" +
                               backupPath_ + "' (" + error + "); the previous backup is kept";
        }
        changed_.notify_all();
    }
}

bool SqliteBackupWorker::WriteCheckedCopy(sqlite3* source, const std::string& backupPath,
                                          std::string& error) {
    const std::string partial = backupPath + ".partial";
    SqliteFiles::RemoveWithCompanions(partial);  // a leftover of an interrupted backup
    bool ok = WritePartial(source, partial, error) && SqliteFiles::SyncFile(partial);
    if (ok) {
        bool isEmpty = false;
        std::string problem;
        if (SqliteFiles::InspectFile(partial, isEmpty, problem) != FileHealth::Ready || isEmpty) {
            error = isEmpty ? "the copy holds no saved game" : "the copy failed its check: " + problem;
            ok = false;
        }
    }
    if (ok) {
        // Companion files of an older backup would be replayed into the new one.
        SqliteFiles::RemoveQuietly(backupPath + "-wal");
        SqliteFiles::RemoveQuietly(backupPath + "-shm");
        SqliteFiles::RemoveQuietly(backupPath + "-journal");
        ok = SqliteFiles::MoveIntoPlace(partial, backupPath, error);
    }
    if (!ok) SqliteFiles::RemoveWithCompanions(partial);
    return ok;
}

}  // namespace engine
