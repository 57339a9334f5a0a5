/*
 * Wraps SQLite handles so that connections and prepared statements are released by their owners,
 * and turns result codes into booleans, text or codes for the callers. A connection comes from
 * Open; statements are then compiled against its raw handle, bound, stepped and reset. Error text
 * and codes are read from the connection, so they describe its most recent failed call and must be
 * fetched before it is used again.
 */
#include "engine/storage/SqliteConnection.h"

#include <fmt/format.h>

namespace engine {

bool SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  &raw, nullptr);
    statement_.reset(code == SQLITE_OK ? raw : nullptr);
    if (code != SQLITE_OK) sqlite3_finalize(raw);
    return statement_ != nullptr;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view need not outlive this
    // call.
    sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, int64_t value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_.get());
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_.get());
    // Resetting alone keeps the old bindings; clearing them stops a value from carrying over into
    // the next use.
    sqlite3_clear_bindings(statement_.get());
}

// Ask for the type before reading the value, because a conversion by another getter leaves the
// reported type undefined.
int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_.get(), column);
}

int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // Ask for the text before its length: the conversion may change the byte count.
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    int bytes = sqlite3_column_bytes(statement_.get(), column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, int flags,
                                                         std::string& error) {
    sqlite3* raw = nullptr;
    // Extended result codes are switched on for the connection, so code comparisons elsewhere must
    // mask down to the primary code.
    int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    if (code != SQLITE_OK) {
        error = raw ? fmt::format("{} (code {})", sqlite3_errmsg(raw), code) : sqlite3_errstr(code);
        // SQLite usually hands back a handle even when opening fails, and it must still be closed,
        // after its message was read.
        sqlite3_close_v2(raw);
        return nullptr;
    }
    return std::make_unique<SqliteConnection>(PassKey{}, raw);
}

bool SqliteConnection::Exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteConnection::QueryText(const char* sql, int& code) {
    SqliteStatement statement;
    if (!statement.Prepare(db_.get(), sql)) {
        code = ErrorCode();
        return {};
    }
    int step = statement.Step();
    if (step == SQLITE_ROW) {
        code = SQLITE_OK;
        return statement.ColumnText(0);
    }
    // Finishing without a row counts as success, so only `code` separates an empty answer from a
    // failure.
    code = step == SQLITE_DONE ? SQLITE_OK : step;
    return {};
}

std::string SqliteConnection::ErrorMessage() const {
    return fmt::format("{} (code {})", sqlite3_errmsg(db_.get()), sqlite3_extended_errcode(db_.get()));
}

int SqliteConnection::ErrorCode() const {
    return sqlite3_errcode(db_.get());
}

}  // namespace engine
