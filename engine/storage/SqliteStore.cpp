#include "engine/storage/SqliteStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/FileKind.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteFiles.h"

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
// Shorter than SQLite's file header: bytes, but no database.
constexpr uintmax_t kHeaderSize = 100;

// What is at the saved game's path before anything is changed.
enum class Found { Missing, Empty, Good, Damaged, Blocked };

struct Examined {
    Found found = Found::Missing;
    std::string problem;
};

bool HasCompanions(const std::string& path) {
    return SqliteFiles::Exists(path + "-wal") || SqliteFiles::Exists(path + "-journal");
}

bool IsBareEmptyFile(const std::string& path) {
    std::error_code ec;
    return fs::file_size(path, ec) == 0 && !ec && !HasCompanions(path) && !SqliteFiles::Exists(path + "-shm");
}

// A rollback journal left by a process killed inside a transaction must be rolled back before the
// file can be read; a read-only connection cannot, so a read-write one reads the schema once, which
// makes SQLite roll the journal back. With a -wal present the journal is not SQLite's to replay.
void RollBackLeftoverJournal(const std::string& path) {
    if (!SqliteFiles::Exists(path + "-journal") || SqliteFiles::Exists(path + "-wal")) return;
    std::string error;
    auto db = SqliteConnection::Open(path, SQLITE_OPEN_READWRITE, error);
    if (!db) return;
    sqlite3_busy_timeout(db->Handle(), SqliteFiles::kBusyTimeoutMs);
    int code = SQLITE_OK;
    db->QueryText("SELECT count(*) FROM sqlite_schema", code);  // a failure shows in the inspection next
}

Examined Examine(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        // Companions without their file are the remains of a damaged one: they are set aside.
        return HasCompanions(path) ? Examined{Found::Damaged, "only its journal files are left"} : Examined{};
    }
    // Never opened: opening a FIFO would wait forever for a writer.
    if (std::string what = FileKind::WhyNotARegularFile(path); !what.empty())
        return {Found::Blocked, "it " + what};
    RollBackLeftoverJournal(path);
    const uintmax_t size = fs::file_size(path, ec);
    if (!ec && size == 0 && !HasCompanions(path)) return {Found::Empty, ""};
    if (!ec && size < kHeaderSize && !SqliteFiles::Exists(path + "-wal")) {
        return {Found::Damaged, fmt::format("it is only {} byte{} long, too short to be a saved game", size,
                                            size == 1 ? "" : "s")};
    }
    Examined examined;
    bool isEmpty = false;
    switch (SqliteFiles::InspectFile(path, isEmpty, examined.problem)) {
        case FileHealth::Ready:
            examined.found = isEmpty ? Found::Empty : Found::Good;
            break;
        case FileHealth::Damaged:
            examined.found = Found::Damaged;
            break;
        case FileHealth::Unavailable:
            // A journal that could not be rolled back blocks the file for good: it is set aside
            // with the file, like damage, so the backup can take its place.
            examined.found = Found::Blocked;
            if (SqliteFiles::Exists(path + "-journal")) {
                examined.found = Found::Damaged;
                examined.problem = fmt::format("its journal '{}-journal' could not be rolled back: {}", path,
                                               examined.problem);
            }
            break;
    }
    return examined;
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

// Opens a file that was just checked (or created) for the game's reads and writes.
std::unique_ptr<SqliteConnection> OpenForWriting(const std::string& path, std::string& problem) {
    auto db = SqliteConnection::Open(path, SQLITE_OPEN_READWRITE, problem);
    if (!db) return nullptr;
    sqlite3_busy_timeout(db->Handle(), SqliteFiles::kBusyTimeoutMs);
    bool isEmpty = false;
    if (SqliteFiles::Inspect(*db, isEmpty, problem) != FileHealth::Ready ||
        !Configure(*db, isEmpty, problem)) {
        return nullptr;
    }
    return db;
}

// Builds a new, empty store in a temporary file and renames it into place, so a process killed
// while creating it leaves no half-made file at `path` (nor a journal that would block it).
bool CreateFresh(const std::string& path, std::string& problem) {
    const std::string temporary = path + ".creating";
    SqliteFiles::RemoveWithCompanions(temporary);
    {
        auto db = SqliteConnection::Open(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
        if (!db || !Configure(*db, true, problem)) {
            SqliteFiles::RemoveWithCompanions(temporary);
            return false;
        }
        SqliteFiles::Step("new store configured");
    }  // closing the last connection folds the WAL into the file and removes it
    bool ok = SqliteFiles::SyncFile(temporary) && SqliteFiles::MoveIntoPlace(temporary, path, problem);
    if (!ok) SqliteFiles::RemoveWithCompanions(temporary);
    return ok;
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
    std::string target;  // where the file (or its companions) went; empty if it could not be moved
    std::string error;
};

// Renames a damaged store and its companion files to `<path>.damaged-<stamp>[-N]`. The companions
// must go too: a stale -wal next to a fresh file would be replayed into it.
SetAsideResult SetAside(const std::string& path) {
    SetAsideResult result;
    const std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    for (int n = 2;
         SqliteFiles::Exists(target) || HasCompanions(target) || SqliteFiles::Exists(target + "-shm"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    SqliteFiles::Step("set aside");
    if (SqliteFiles::Exists(path)) {
        fs::rename(path, target, ec);
        if (ec) {
            result.error = ec.message();
            return result;
        }
    }
    result.target = target;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!SqliteFiles::Exists(path + suffix)) continue;
        SqliteFiles::Step("set aside a companion");
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            result.error = fmt::format("could not move '{}{}' aside: {}", path, suffix, ec.message());
            return result;
        }
    }
    SqliteFiles::SyncFolderOf(path);
    return result;
}

std::unique_ptr<SqliteConnection> OpenInMemory() {
    std::string error;
    auto connection = SqliteConnection::Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    std::string problem;
    if (!connection || !Configure(*connection, true, problem)) return nullptr;
    return connection;
}

// Creates the folders of `path`; returns what went wrong, or "" when the folder is there.
std::string CreateParentFolders(const std::string& path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return "";
    fs::create_directories(parent, ec);
    if (ec) return fmt::format("its folder '{}' cannot be created: {}", parent.string(), ec.message());
    if (!fs::is_directory(parent, ec)) return fmt::format("'{}' is not a folder", parent.string());
    return "";
}

// True when the backup is a checked saved game; else `problem` says why not (empty: no backup).
bool UsableBackup(const std::string& backupPath, std::string& problem) {
    problem.clear();
    if (backupPath.empty() || !SqliteFiles::Exists(backupPath)) return false;
    if (std::string what = FileKind::WhyNotARegularFile(backupPath); !what.empty()) {
        problem = "it " + what;
        return false;
    }
    bool isEmpty = false;
    if (SqliteFiles::InspectFile(backupPath, isEmpty, problem) != FileHealth::Ready) return false;
    if (isEmpty) {
        problem = "it holds no saved game";
        return false;
    }
    return true;
}

// Copies the backup byte for byte to `<path>.restoring`, checks the copy and renames it into place.
bool RestoreCopy(const std::string& backupPath, const std::string& path, std::string& error) {
    const std::string temporary = path + ".restoring";
    SqliteFiles::RemoveWithCompanions(temporary);
    std::error_code ec;
    SqliteFiles::Step("copy the backup");
    fs::copy_file(backupPath, temporary, fs::copy_options::overwrite_existing, ec);
    SqliteFiles::Step("backup copied");
    if (ec) {
        error = fmt::format("could not copy it to '{}': {}", temporary, ec.message());
        SqliteFiles::RemoveQuietly(temporary);
        return false;
    }
    bool isEmpty = false;
    std::string problem;
    bool ok = SqliteFiles::SyncFile(temporary);
    if (!ok) error = "could not sync the copy '" + temporary + "'";
    if (ok && (SqliteFiles::InspectFile(temporary, isEmpty, problem) != FileHealth::Ready || isEmpty)) {
        error = "its copy failed the check: " + problem;
        ok = false;
    }
    ok = ok && SqliteFiles::MoveIntoPlace(temporary, path, error);
    if (!ok) SqliteFiles::RemoveWithCompanions(temporary);
    return ok;
}

// The outcome of Open before the store object exists.
struct Opening {
    std::unique_ptr<SqliteConnection> connection;
    SaveStart start = SaveStart::Normal;
    std::string notice;
};

// A session that cannot be kept: in memory, holding the backup's contents when it is usable.
Opening Unsaved(const std::string& path, const std::string& backupPath, const std::string& problem) {
    Opening opening;
    opening.start = SaveStart::Unsaved;
    opening.connection = OpenInMemory();
    std::string backupProblem;
    bool loaded = false;
    if (opening.connection && UsableBackup(backupPath, backupProblem)) {
        std::string error;
        auto backup = SqliteConnection::Open(backupPath, SQLITE_OPEN_READONLY, error);
        loaded = backup && SqliteFiles::CopyDatabase(backup->Handle(), opening.connection->Handle(), error);
    }
    opening.notice = fmt::format(
        "The saved game '{}' could not be opened ({}). It was left untouched; {}progress will not be saved "
        "this session.",
        path, problem, loaded ? fmt::format("the backup '{}' was loaded, but ", backupPath) : "");
    return opening;
}

// Opens the file at `path` once it holds a saved game (or a new one); unusable means unsaved.
Opening OpenChecked(const std::string& path, const std::string& backupPath, SaveStart start,
                    std::string notice) {
    std::string problem;
    Opening opening;
    opening.connection = OpenForWriting(path, problem);
    if (!opening.connection) return Unsaved(path, backupPath, problem);
    opening.start = start;
    opening.notice = std::move(notice);
    return opening;
}

// The file holds no saved game (missing, empty, or set aside as damaged): the backup takes its place,
// else a new store starts.
Opening ReplaceWithBackup(const std::string& path, const std::string& backupPath, const std::string& what,
                          bool wasDamaged) {
    std::string backupProblem;
    std::string restoreError;
    if (UsableBackup(backupPath, backupProblem) && RestoreCopy(backupPath, path, restoreError)) {
        return OpenChecked(
            path, backupPath, SaveStart::Restored,
            fmt::format("The saved game '{}' {}. The backup '{}' of the last complete save was "
                        "restored in its place.",
                        path, what, backupPath));
    }
    std::string backupNote;
    if (!backupProblem.empty() || !restoreError.empty()) {
        // A backup that fails its check is kept aside too, so the next backup does not overwrite it.
        SetAsideResult aside = SqliteFiles::Exists(backupPath) && !backupProblem.empty()
                                   ? SetAside(backupPath)
                                   : SetAsideResult{};
        backupNote = fmt::format(" The backup '{}' could not be used either ({}){}.", backupPath,
                                 backupProblem.empty() ? restoreError : backupProblem,
                                 aside.target.empty() ? "" : "; it has been kept as '" + aside.target + "'");
    }
    std::string problem;
    if (!CreateFresh(path, problem)) return Unsaved(path, backupPath, problem);
    const bool firstStart = !wasDamaged && backupNote.empty();
    return OpenChecked(path, backupPath, firstStart ? SaveStart::FirstStart : SaveStart::DamagedNewGame,
                       firstStart ? ""
                                  : fmt::format("The saved game '{}' {}.{} A new saved game was started.",
                                                path, what, backupNote));
}

Opening OpenSaved(const std::string& path, const std::string& backupPath) {
    if (std::string folderProblem = CreateParentFolders(path); !folderProblem.empty()) {
        return Unsaved(path, backupPath, folderProblem);
    }
    // Leftovers of a restore or a first creation that were cut short; never the saved game itself.
    SqliteFiles::RemoveWithCompanions(path + ".restoring");
    SqliteFiles::RemoveWithCompanions(path + ".creating");
    Examined examined = Examine(path);
    switch (examined.found) {
        case Found::Good:
            return OpenChecked(path, backupPath, SaveStart::Normal, "");
        case Found::Missing:
            return ReplaceWithBackup(path, backupPath, "was missing", false);
        case Found::Empty:
            // A file of zero bytes is replaced as it is; one with bytes or journal files is kept aside
            // first, since a stale -wal would be replayed into whatever takes its place.
            if (!IsBareEmptyFile(path)) SetAside(path);
            return ReplaceWithBackup(path, backupPath, "was empty", false);
        case Found::Blocked:
            return Unsaved(path, backupPath, examined.problem);
        case Found::Damaged:
            break;
    }
    SetAsideResult aside = SetAside(path);
    if (aside.target.empty()) {
        return Unsaved(path, backupPath,
                       fmt::format("it is damaged ({}) and could not be moved aside: {}", examined.problem,
                                   aside.error));
    }
    if (!aside.error.empty()) {
        return Unsaved(path, backupPath,
                       fmt::format("it was damaged ({}) and was moved to '{}', but {}", examined.problem,
                                   aside.target, aside.error));
    }
    return ReplaceWithBackup(
        path, backupPath,
        fmt::format("was damaged ({}). It has been kept as '{}'", examined.problem, aside.target), true);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, const std::string& backupPath) {
    Opening opening = OpenSaved(path, backupPath);
    const bool persistent = opening.start != SaveStart::Unsaved;
    if (!opening.notice.empty()) Log::Warning("{}", opening.notice);
    auto store = std::make_unique<SqliteStore>(PassKey{}, std::move(opening.connection), path,
                                               std::move(opening.notice), persistent);
    store->start_ = opening.start;
    store->backupPath_ = backupPath;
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
    if (!persistent_ || !connection_) {
        // A session in memory must never replace the backup of the last real save.
        Log::Warning("Saved game '{}': not backed up, this session is not saved", path_);
        return false;
    }
    if (std::string problem = CreateParentFolders(backupPath); !problem.empty()) {
        Log::Error("Saved game '{}': could not write the backup '{}': {}", path_, backupPath, problem);
        return false;
    }
    std::string error;
    if (!SqliteBackupWorker::WriteCheckedCopy(connection_->Handle(), backupPath, error)) {
        Log::Error("Saved game '{}': could not write the backup '{}' ({}); the previous backup is kept",
                   path_, backupPath, error);
        return false;
    }
    return true;
}

void SqliteStore::RequestBackup() {
    if (backupPath_.empty() || !persistent_ || InBatch()) return;
    if (!backups_) {
        backups_ = std::make_unique<SqliteBackupWorker>(path_, backupPath_);
        // From now on the backup thread folds the WAL into the file after each copy, off the saving
        // thread; the saving thread only does so if the WAL grows very large between backups.
        connection_->Exec("PRAGMA wal_autocheckpoint = 10000");
    }
    backups_->Request();
}

bool SqliteStore::FinishBackups() {
    return backups_ ? backups_->Finish() : true;
}

bool SqliteStore::RestoreFrom(const std::string& backupPath, const std::string& path) {
    std::string problem;
    if (!UsableBackup(backupPath, problem)) {
        Log::Warning("Saved game '{}': the backup '{}' cannot be used ({}); nothing was restored", path,
                     backupPath, problem.empty() ? "there is no such file" : problem);
        return false;
    }
    if (SqliteFiles::Exists(path) || HasCompanions(path)) {
        SetAsideResult aside = SetAside(path);
        if (aside.target.empty() || !aside.error.empty()) {
            Log::Error("Saved game '{}': could not be moved aside to restore the backup '{}': {}", path,
                       backupPath, aside.error);
            return false;
        }
    }
    std::string error;
    if (!RestoreCopy(backupPath, path, error)) {
        Log::Error("Saved game '{}': restoring the backup '{}' failed ({})", path, backupPath, error);
        return false;
    }
    Log::Info("Saved game '{}': restored from the backup '{}'", path, backupPath);
    return true;
}

}  // namespace engine
