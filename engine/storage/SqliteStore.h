#pragma once

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteBackupWorker.h"
#include "engine/storage/SqliteConnection.h"

namespace engine {

/// What a start found at the saved game's path, so the game can tell the player.
enum class SaveStart {
    Normal,          // the saved game opened as it was
    FirstStart,      // there was no saved game and no backup: a new one was created
    Restored,        // the saved game was missing, empty or damaged; the backup took its place
    DamagedNewGame,  // the saved game was damaged (kept aside) and no usable backup exists
    Unsaved,         // the file cannot be used; this session lives in memory (loaded from the backup
                     // when there is one) and is not kept
};

/// The saved game: a key-value store in one SQLite file, in WAL mode with full syncing so a
/// committed write survives a crash or power loss. Nothing already written is ever deleted or
/// overwritten at start: a damaged file is renamed aside, the backup of the last complete save
/// takes the place of a missing, empty or damaged file, and every change of file is atomic (a
/// checked temporary file renamed into place), so a process killed at any moment leaves either the
/// old state or the new one.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens the store at `path` (creating its folders), with `backupPath` as the backup of the last
    /// complete save (empty: none). Never returns nullptr and never throws:
    /// - neither file there: a new store is created (first start);
    /// - the file missing, empty or too short while a backup exists: the backup is restored;
    /// - the file damaged: it is renamed to `<path>.damaged-<YYYYmmdd-HHMMSS>` (with its -wal, -shm
    ///   and -journal), then the backup is restored or a new store started;
    /// - the file or its folder unusable (a folder or FIFO in its place, no permission, locked): it
    ///   is left untouched and the store lives in memory for this session, holding the backup's
    ///   contents when there is a usable backup.
    /// A left-over rollback journal is rolled back first. Every case but the first two is logged and
    /// reported by OpenNotice().
    static std::unique_ptr<SqliteStore> Open(const std::string& path, const std::string& backupPath = "");

    /// A sentence for the player about what happened to the saved game at open, naming the file and
    /// the problem; empty when the file opened normally or was created on a first start.
    const std::string& OpenNotice() const { return openNotice_; }
    SaveStart Start() const { return start_; }
    /// The file this store was asked to open.
    const std::string& Path() const { return path_; }
    /// False when the file could not be opened and writes last only for this session.
    bool IsPersistent() const override { return persistent_; }

    /// Writes a checked copy of the committed contents to `backupPath` (see SqliteBackupWorker):
    /// an existing backup is replaced only by a complete copy that passes the full integrity check.
    /// Not allowed inside a Batch, nor for a store that lives in memory. Returns false (logged) on
    /// failure, leaving the previous backup as it was.
    bool BackupTo(const std::string& backupPath);
    /// Asks for a backup to the path given at open, made on a background thread so the save that
    /// asks does not wait for it; requests made while one runs are served by one more copy.
    void RequestBackup();
    /// Requests a backup (RequestBackup) of the save point that just committed; nothing happens
    /// without a backup path, for a store that lives in memory, or inside a Batch.
    void SavePointCommitted() override { RequestBackup(); }
    /// Waits until every requested backup is done; true when the last one succeeded (or none ran).
    bool FinishBackups();

    /// Replaces the store file at `path` with the backup at `backupPath`: the backup is checked,
    /// copied to `<path>.restoring`, the copy checked and renamed into place, so an interrupted
    /// restore leaves the backup as it was and no half-written file. A file already at `path` is
    /// first set aside as damaged. Call only while no SqliteStore has `path` open. Returns false
    /// (logged) when the backup is missing or damaged or the copy fails; `path` is unchanged then.
    static bool RestoreFrom(const std::string& backupPath, const std::string& path);

    struct PassKey {
        explicit PassKey() = default;
    };
    SqliteStore(PassKey, std::unique_ptr<SqliteConnection> connection, std::string path, std::string notice,
                bool persistent);
    ~SqliteStore() override;

protected:
    std::optional<Value> Read(const std::string& key) const override;
    bool Write(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    bool BeginBatch(int depth) override;
    bool CommitBatch(int depth) override;
    void RollbackBatch(int depth) override;

private:
    bool PrepareStatements();
    // Runs a statement that returns no rows, for writes; logs and returns false on failure.
    bool RunWrite(SqliteStatement& statement, const char* action, const std::string& key);
    bool TransactionLost(const char* action, const std::string& key) const;
    void LogFailure(const char* action, const std::string& key) const;

    // Declared first so it is destroyed after the statements that use it.
    std::unique_ptr<SqliteConnection> connection_;
    std::string path_;
    std::string openNotice_;
    bool persistent_;
    SaveStart start_ = SaveStart::Normal;
    std::string backupPath_;
    // Declared after the connection so it stops (finishing its copies) before the connection closes.
    std::unique_ptr<SqliteBackupWorker> backups_;

    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement savepoint_;
    SqliteStatement release_;
    SqliteStatement rollbackTo_;
};

}  // namespace engine
