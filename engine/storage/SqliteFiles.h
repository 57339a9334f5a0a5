#pragma once

#include <string>

#include "engine/storage/SqliteConnection.h"

namespace engine {

/// What a check of a store file found.
enum class FileHealth { Ready, Damaged, Unavailable };

/// The file-level steps the saved game is kept safe with: checking a database, and moving, copying
/// and syncing files so that every change of file is atomic and durable.
class SqliteFiles {
public:
    /// The store's schema version in `PRAGMA user_version`.
    static constexpr const char* kSchemaVersion = "1";
    static constexpr int kBusyTimeoutMs = 2000;

    /// Checks an open database with the full integrity check and that it is this store's.
    /// `isEmpty` is set for a database with nothing in it yet, which is Ready. `problem` says what
    /// is wrong otherwise.
    static FileHealth Inspect(SqliteConnection& db, bool& isEmpty, std::string& problem);
    /// Opens `path` read-only and inspects it. A read-only connection never checkpoints a WAL into
    /// the file nor deletes its -wal and -shm on closing: the files a damaged store keeps aside.
    static FileHealth InspectFile(const std::string& path, bool& isEmpty, std::string& problem);

    /// Copies the whole of `from` into `to` in one transaction on `to`; false with `error` set.
    static bool CopyDatabase(sqlite3* from, sqlite3* to, std::string& error);

    /// True when something (a file, a folder, a dangling link) is at `path`.
    static bool Exists(const std::string& path);
    /// Removes `path` if it is there; errors are ignored (used for temporary files only).
    static void RemoveQuietly(const std::string& path);
    /// Removes a temporary database and its companion files.
    static void RemoveWithCompanions(const std::string& path);
    /// Makes the data of the file at `path` durable.
    static bool SyncFile(const std::string& path);
    /// Makes a rename inside the folder of `path` durable (POSIX needs the folder itself synced).
    static void SyncFolderOf(const std::string& path);
    /// Renames `from` over `to` and syncs the folder; false with `error` set on failure.
    static bool MoveIntoPlace(const std::string& from, const std::string& to, std::string& error);

    /// Called between the file steps of opening, restoring and backing up (before and after each
    /// rename, sync and copy), so crash tests can end a process at every one of them.
    using StepObserver = void (*)(const char* step);
    static void SetStepObserver(StepObserver observer);
    static void Step(const char* step);
};

}  // namespace engine
