/*
 * Checks store files and carries out the copy, sync and rename steps that put a finished database
 * in place. Inspection sorts a file into ready, damaged or unavailable, which decides whether the
 * callers set it aside or leave it alone. A replacement is written under a temporary name, synced
 * with SyncFile, inspected, and only then passed to MoveIntoPlace. Step reports progress to one
 * process-wide observer, if set.
 */
#include "engine/storage/SqliteFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsDamageCode(int code) {
    // The low byte holds the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11,
    // SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Call this right after the failing query, because the message comes from the connection's last
// error. Codes other than damage, such as a busy database, yield Unavailable, so an intact file is
// not condemned.
FileHealth Failed(SqliteConnection& db, int code, std::string& problem) {
    problem = db.ErrorMessage();
    return IsDamageCode(code) ? FileHealth::Damaged : FileHealth::Unavailable;
}

SqliteFiles::StepObserver stepObserver = nullptr;

}  // namespace

void SqliteFiles::SetStepObserver(StepObserver observer) {
    stepObserver = observer;
}

void SqliteFiles::Step(const char* step) {
    if (stepObserver) stepObserver(step);
}

FileHealth SqliteFiles::Inspect(SqliteConnection& db, bool& isEmpty, std::string& problem) {
    int code = SQLITE_OK;
    // The full check: the quick one misses rows stored out of key order, which later lookups and
    // every copy of the file would carry along.
    std::string check = db.QueryText("PRAGMA integrity_check(1)", code);
    if (code != SQLITE_OK) return Failed(db, code, problem);
    if (check != "ok") {
        problem = "its integrity check failed: " + check;
        return FileHealth::Damaged;
    }
    std::string objects = db.QueryText("SELECT count(*) FROM sqlite_schema", code);
    // Each query runs only if the one before succeeded, which keeps the first error in `code` and
    // on the connection for Failed.
    std::string version = code == SQLITE_OK ? db.QueryText("PRAGMA user_version", code) : "";
    std::string columns =
        code == SQLITE_OK
            ? db.QueryText("SELECT group_concat(name, ',') FROM pragma_table_info('entries')", code)
            : "";
    if (code != SQLITE_OK) return Failed(db, code, problem);
    // Both must be zero: a file with no tables but version 1 is not empty, and fails below because
    // its column list is "". Earlier returns leave `isEmpty` untouched, so callers initialize it.
    isEmpty = objects == "0" && version == "0";
    if (!isEmpty && (version != kSchemaVersion || columns != "key,value")) {
        problem = fmt::format("it is not a saved game of this version (schema version {}, expected {})",
                              version, kSchemaVersion);
        return FileHealth::Damaged;
    }
    return FileHealth::Ready;
}

FileHealth SqliteFiles::InspectFile(const std::string& path, bool& isEmpty, std::string& problem) {
    auto reader = SqliteConnection::Open(path, SQLITE_OPEN_READONLY, problem);
    if (!reader) return FileHealth::Unavailable;
    sqlite3_busy_timeout(reader->Handle(), kBusyTimeoutMs);
    return Inspect(*reader, isEmpty, problem);
}

bool SqliteFiles::CopyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        error = sqlite3_errmsg(to);
        return false;
    }
    // -1 copies all remaining pages in a single step.
    int code = sqlite3_backup_step(backup, -1);
    // Finish is needed even after a failed step, as it releases the backup object and ends the
    // transaction on `to`.
    int finish = sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE || finish != SQLITE_OK) {
        error = sqlite3_errstr(code != SQLITE_DONE ? code : finish);
        return false;
    }
    return true;
}

bool SqliteFiles::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

void SqliteFiles::RemoveQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

void SqliteFiles::RemoveWithCompanions(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) RemoveQuietly(path + suffix);
}

bool SqliteFiles::SyncFile(const std::string& path) {
    Step("sync file");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    Step("file synced");
    return synced;
}

void SqliteFiles::SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare file name such as "save.db" has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Sync `from` first: this makes the rename durable, not the file's data. Both paths must be on one
// filesystem, or the rename fails.
bool SqliteFiles::MoveIntoPlace(const std::string& from, const std::string& to, std::string& error) {
    Step("rename");
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = fmt::format("could not rename '{}' to '{}': {}", from, to, ec.message());
        return false;
    }
    Step("renamed");
    SyncFolderOf(to);
    return true;
}

}  // namespace engine
