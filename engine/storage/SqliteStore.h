#pragma once

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteConnection.h"

namespace engine {

/// The saved game: a key-value store in one SQLite file, in WAL mode with full syncing so a
/// committed write survives a crash or power loss. A damaged file is never deleted or overwritten:
/// it is renamed aside and a fresh store starts, with a notice for the player and the log.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens (or creates, with its folders) the store at `path`. Never returns nullptr and never
    /// throws: a damaged file is renamed to `<path>.damaged-<YYYYmmdd-HHMMSS>` (with its -wal and
    /// -shm files) and a new empty store is started; a file that cannot be opened at all (no
    /// permission, locked, a folder in the way) leaves it untouched and gives a store that lives in
    /// memory for this session. Both cases are written to the log and reported by OpenNotice().
    static std::unique_ptr<SqliteStore> Open(const std::string& path);

    /// A sentence for the player about what happened to the saved game at open, naming the file and
    /// the problem; empty when the file opened normally.
    const std::string& OpenNotice() const { return openNotice_; }
    /// The file this store was asked to open.
    const std::string& Path() const { return path_; }
    /// False when the file could not be opened and writes last only for this session.
    bool IsPersistent() const { return persistent_; }

    /// Writes a consistent copy of the committed contents to `backupPath` (a single file, no -wal):
    /// first to `<backupPath>.partial`, then renamed into place, so an existing backup is replaced
    /// only by a complete one. Not allowed inside a Batch. Returns false (logged) on failure.
    bool BackupTo(const std::string& backupPath);
    /// Replaces the contents of the store file at `path` with those of the backup at `backupPath`,
    /// in one transaction. The backup is checked first; a damaged or missing backup changes nothing.
    /// Call only while no SqliteStore has `path` open. Returns false (logged) on failure.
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
