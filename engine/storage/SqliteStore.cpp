#include "engine/storage/SqliteStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The store's one table. STRICT with an ANY column keeps each value's own type exactly (an int stays
// an integer, a float a real, a string text), which is how a key remembers the type it was set with.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kSchemaVersion = "1";
constexpr int kBusyTimeoutMs = 2000;

enum class OpenOutcome { Ready, Damaged, Unavailable };

struct Opened {
    std::unique_ptr<SqliteConnection> connection;
    OpenOutcome outcome = OpenOutcome::Unavailable;
    std::string problem;
};

bool IsDamageCode(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Checks, reading only, that an open database is intact and is this store's. `isEmpty` is set for a
// database with nothing in it yet (a new file), which is Ready and still needs its table.
OpenOutcome Inspect(SqliteConnection& db, bool& isEmpty, std::string& problem) {
    int code = SQLITE_OK;
    std::string check = db.QueryText("PRAGMA quick_check", code);
    if (code != SQLITE_OK) {
        problem = db.ErrorMessage();
        return IsDamageCode(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    if (check != "ok") {
        problem = "its integrity check failed: " + check;
        return OpenOutcome::Damaged;
    }
    std::string objects = db.QueryText("SELECT count(*) FROM sqlite_schema", code);
    std::string version = code == SQLITE_OK ? db.QueryText("PRAGMA user_version", code) : "";
    std::string columns =
        code == SQLITE_OK
            ? db.QueryText("SELECT group_concat(name, ',') FROM pragma_table_info('entries')", code)
            : "";
    if (code != SQLITE_OK) {
        problem = db.ErrorMessage();
        return IsDamageCode(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    isEmpty = objects == "0" && version == "0";
    if (!isEmpty && (version != kSchemaVersion || columns != "key,value")) {
        problem = fmt::format("it is not a saved game of this version (schema version {}, expected {})",
                              version, kSchemaVersion);
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Ready;
}

// Switches an intact connection to the store's journal settings and creates the table if needed.
bool Configure(SqliteConnection& db, bool isEmpty, std::string& problem) {
    int code = SQLITE_OK;
    std::string mode = db.QueryText("PRAGMA journal_mode = WAL", code);
    if (code != SQLITE_OK || !db.Exec("PRAGMA synchronous = FULL") || (isEmpty && !db.Exec(kCreateSchema))) {
        problem = db.ErrorMessage();
        db.Exec("ROLLBACK");
        return false;
    }
    if (mode != "wal" && mode != "memory") {
        Log::Warning("Saved game: WAL journal not available here, using '{}' instead", mode);
    }
    return true;
}

// Inspects an existing file through a read-only connection. A read-write connection would, on
// closing, checkpoint a damaged file's WAL into it or delete its -wal and -shm: the very files that
// must be kept aside untouched.
OpenOutcome InspectExisting(const std::string& path, std::string& problem) {
    auto reader = SqliteConnection::Open(path, SQLITE_OPEN_READONLY, problem);
    if (!reader) return OpenOutcome::Unavailable;
    sqlite3_busy_timeout(reader->Handle(), kBusyTimeoutMs);
    bool isEmpty = false;
    return Inspect(*reader, isEmpty, problem);
}

Opened TryOpen(const std::string& path) {
    Opened opened;
    if (Exists(path)) {
        opened.outcome = InspectExisting(path, opened.problem);
        if (opened.outcome != OpenOutcome::Ready) return opened;
    }
    opened.connection =
        SqliteConnection::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, opened.problem);
    if (!opened.connection) return opened;
    sqlite3_busy_timeout(opened.connection->Handle(), kBusyTimeoutMs);
    bool isEmpty = false;
    opened.outcome = Inspect(*opened.connection, isEmpty, opened.problem);
    if (opened.outcome == OpenOutcome::Ready && !Configure(*opened.connection, isEmpty, opened.problem)) {
        opened.outcome = OpenOutcome::Unavailable;
    }
    if (opened.outcome != OpenOutcome::Ready) opened.connection.reset();
    return opened;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

struct SetAsideResult {
    std::string target;  // where the main file went; empty if it could not be moved
    std::string error;
};

// Renames a damaged store and its companion files to `<path>.damaged-<stamp>[-N]`. The companions
// must go too: a stale -wal next to a fresh file would be replayed into it.
SetAsideResult SetAside(const std::string& path) {
    SetAsideResult result;
    const std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    result.target = target;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            result.error = fmt::format("could not move '{}{}' aside: {}", path, suffix, ec.message());
            return result;
        }
    }
    return result;
}

std::unique_ptr<SqliteConnection> OpenInMemory() {
    std::string error;
    auto connection = SqliteConnection::Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    std::string problem;
    if (!connection || !Configure(*connection, true, problem)) return nullptr;
    return connection;
}

// Copies the whole of `from` into `to` in one transaction on `to`.
bool CopyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        error = sqlite3_errmsg(to);
        return false;
    }
    int code = sqlite3_backup_step(backup, -1);
    int finish = sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE || finish != SQLITE_OK) {
        error = sqlite3_errstr(code != SQLITE_DONE ? code : finish);
        return false;
    }
    return true;
}

// Makes a rename inside `folder` durable (POSIX needs the folder itself synced).
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

void CreateParentFolders(const std::string& path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
    CreateParentFolders(path);
    std::string notice;
    Opened opened = TryOpen(path);
    if (opened.outcome == OpenOutcome::Damaged) {
        SetAsideResult aside = SetAside(path);
        if (aside.target.empty()) {
            opened.outcome = OpenOutcome::Unavailable;
            opened.problem = fmt::format("it is damaged ({}) and could not be moved aside: {}",
                                         opened.problem, aside.error);
        } else if (!aside.error.empty()) {
            opened.outcome = OpenOutcome::Unavailable;
            opened.problem = fmt::format("it was damaged ({}) and was moved to '{}', but {}", opened.problem,
                                         aside.target, aside.error);
        } else {
            notice = fmt::format(
                "The saved game '{}' was damaged ({}). It has been kept as '{}' and a new saved game was "
                "started.",
                path, opened.problem, aside.target);
            opened = TryOpen(path);
        }
    }
    bool persistent = opened.outcome == OpenOutcome::Ready;
    if (!persistent) {
        notice = fmt::format(
            "The saved game '{}' could not be opened ({}). It was left untouched; progress will not be saved "
            "this session.",
            path, opened.problem);
        opened.connection = OpenInMemory();
    }
    if (!notice.empty()) Log::Warning("{}", notice);
    auto store = std::make_unique<SqliteStore>(PassKey{}, std::move(opened.connection), path,
                                               std::move(notice), persistent);
    if (!store->PrepareStatements()) {
        // Only reachable when SQLite itself is out of memory; the store then ignores writes.
        Log::Error("Saved game '{}': could not prepare its statements", path);
    }
    return store;
}

SqliteStore::SqliteStore(PassKey, std::unique_ptr<SqliteConnection> connection, std::string path,
                         std::string notice, bool persistent)
    : connection_(std::move(connection)),
      path_(std::move(path)),
      openNotice_(std::move(notice)),
      persistent_(persistent) {}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::PrepareStatements() {
    if (!connection_) return false;
    sqlite3* db = connection_->Handle();
    return select_.Prepare(db, "SELECT value FROM entries WHERE key = ?1") &&
           upsert_.Prepare(db,
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
           delete_.Prepare(db, "DELETE FROM entries WHERE key = ?1") &&
           deleteAll_.Prepare(db, "DELETE FROM entries") && begin_.Prepare(db, "BEGIN IMMEDIATE") &&
           commit_.Prepare(db, "COMMIT") && rollback_.Prepare(db, "ROLLBACK") &&
           savepoint_.Prepare(db, "SAVEPOINT nested") && release_.Prepare(db, "RELEASE nested") &&
           rollbackTo_.Prepare(db, "ROLLBACK TO nested");
}

void SqliteStore::LogFailure(const char* action, const std::string& key) const {
    Log::Error("Saved game '{}': could not {}{}: {}", path_, action, key.empty() ? "" : " '" + key + "'",
               connection_ ? connection_->ErrorMessage() : std::string("no database"));
}

bool SqliteStore::TransactionLost(const char* action, const std::string& key) const {
    // SQLite rolls a transaction back by itself after some errors (disk full, I/O). Writing on in
    // autocommit mode would make the rest of the batch durable piecemeal, so refuse instead.
    if (!InBatch() || !connection_ || sqlite3_get_autocommit(connection_->Handle()) == 0) return false;
    Log::Error("Saved game '{}': could not {}{}: the batch's transaction was already undone", path_, action,
               key.empty() ? "" : " '" + key + "'");
    return true;
}

bool SqliteStore::RunWrite(SqliteStatement& statement, const char* action, const std::string& key) {
    if (!statement.IsPrepared()) return false;
    int code = statement.Step();
    if (code == SQLITE_DONE) return true;
    LogFailure(action, key);
    return false;
}

std::optional<KeyValueStore::Value> SqliteStore::Read(const std::string& key) const {
    if (!select_.IsPrepared()) return std::nullopt;
    SqliteStatement::Use use(select_);
    select_.BindText(1, key);
    int code = select_.Step();
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) LogFailure("read", key);
        return std::nullopt;
    }
    switch (select_.ColumnType(0)) {
        case SQLITE_INTEGER:
            return Value(static_cast<int32_t>(select_.ColumnInt(0)));
        case SQLITE_FLOAT:
            return Value(static_cast<float>(select_.ColumnDouble(0)));
        case SQLITE_TEXT:
            return Value(select_.ColumnText(0));
        default:
            return std::nullopt;  // a blob or null was never written by this store
    }
}

bool SqliteStore::Write(const std::string& key, const Value& value) {
    if (!upsert_.IsPrepared() || TransactionLost("write", key)) return false;
    SqliteStatement::Use use(upsert_);
    upsert_.BindText(1, key);
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        upsert_.BindInt(2, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        upsert_.BindDouble(2, *f);  // float -> double -> float is exact
    } else {
        upsert_.BindText(2, std::get<std::string>(value));
    }
    return RunWrite(upsert_, "write", key);
}

bool SqliteStore::Erase(const std::string& key) {
    if (!delete_.IsPrepared() || TransactionLost("delete", key)) return false;
    SqliteStatement::Use use(delete_);
    delete_.BindText(1, key);
    return RunWrite(delete_, "delete", key);
}

bool SqliteStore::EraseAll() {
    if (TransactionLost("delete every key", {})) return false;
    SqliteStatement::Use use(deleteAll_);
    return RunWrite(deleteAll_, "delete every key", {});
}

bool SqliteStore::BeginBatch(int depth) {
    SqliteStatement& statement = depth == 0 ? begin_ : savepoint_;
    SqliteStatement::Use use(statement);
    return RunWrite(statement, "start a batch", {});
}

bool SqliteStore::CommitBatch(int depth) {
    SqliteStatement& statement = depth == 0 ? commit_ : release_;
    SqliteStatement::Use use(statement);
    return RunWrite(statement, "commit a batch", {});
}

void SqliteStore::RollbackBatch(int depth) {
    // After SQLite has already undone the transaction these fail harmlessly; stay quiet then.
    if (!connection_ || sqlite3_get_autocommit(connection_->Handle()) != 0) return;
    if (depth == 0) {
        SqliteStatement::Use use(rollback_);
        RunWrite(rollback_, "undo a batch", {});
        return;
    }
    {
        SqliteStatement::Use use(rollbackTo_);
        RunWrite(rollbackTo_, "undo a nested batch", {});
    }
    SqliteStatement::Use use(release_);
    RunWrite(release_, "close a nested batch", {});
}

bool SqliteStore::BackupTo(const std::string& backupPath) {
    if (InBatch()) {
        Log::Warning("Saved game '{}': a backup cannot be taken inside a batch", path_);
        return false;
    }
    if (!connection_) return false;
    CreateParentFolders(backupPath);
    const std::string partial = backupPath + ".partial";
    RemoveQuietly(partial);  // a leftover of an interrupted backup
    RemoveQuietly(partial + "-journal");
    std::string error;
    bool copied = false;
    {
        auto target = SqliteConnection::Open(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (target) {
            copied = target->Exec("PRAGMA synchronous = FULL") &&
                     CopyDatabase(connection_->Handle(), target->Handle(), error);
            // The copy inherits the WAL flag; a backup is a single self-contained file instead.
            if (copied && !target->Exec("PRAGMA journal_mode = DELETE")) {
                error = target->ErrorMessage();
                copied = false;
            } else if (!copied && error.empty()) {
                error = target->ErrorMessage();
            }
        }
    }
    if (!copied) {
        Log::Error("Saved game '{}': could not write the backup '{}': {}", path_, backupPath, error);
        RemoveQuietly(partial);
        return false;
    }
    // Companion files of an older backup would be replayed into the new one.
    RemoveQuietly(backupPath + "-wal");
    RemoveQuietly(backupPath + "-shm");
    std::error_code ec;
    fs::rename(partial, backupPath, ec);
    if (ec) {
        Log::Error("Saved game '{}': could not move the backup into place at '{}': {}", path_, backupPath,
                   ec.message());
        RemoveQuietly(partial);
        return false;
    }
    SyncFolder(fs::path(backupPath).parent_path());
    return true;
}

bool SqliteStore::RestoreFrom(const std::string& backupPath, const std::string& path) {
    if (!Exists(backupPath)) {
        Log::Warning("Saved game '{}': there is no backup at '{}' to restore", path, backupPath);
        return false;
    }
    std::string error;
    auto backup = SqliteConnection::Open(backupPath, SQLITE_OPEN_READONLY, error);
    bool isEmpty = false;
    if (backup && Inspect(*backup, isEmpty, error) != OpenOutcome::Ready) backup.reset();
    if (!backup) {
        Log::Warning("Saved game '{}': the backup '{}' cannot be used ({}); nothing was restored", path,
                     backupPath, error);
        return false;
    }
    std::unique_ptr<SqliteStore> store = Open(path);
    if (!store->IsPersistent() || !store->connection_) {
        Log::Warning("Saved game '{}': could not be opened to restore the backup '{}'", path, backupPath);
        return false;
    }
    if (!CopyDatabase(backup->Handle(), store->connection_->Handle(), error)) {
        Log::Error("Saved game '{}': restoring the backup '{}' failed ({}); the saved game is unchanged",
                   path, backupPath, error);
        return false;
    }
    Log::Info("Saved game '{}': restored from the backup '{}'", path, backupPath);
    return true;
}

}  // namespace engine
