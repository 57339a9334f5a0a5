#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A prepared SQLite statement, finalized when destroyed. Bind, Step, read columns, then Reset
/// (or let a `SqliteStatement::Use` do it) so the statement holds no read lock between uses.
class SqliteStatement {
public:
    /// Resets the statement and clears its bindings when the scope ends.
    class Use {
    public:
        explicit Use(SqliteStatement& statement) : statement_(statement) {}
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use() { statement_.Reset(); }

    private:
        SqliteStatement& statement_;
    };

    SqliteStatement() = default;
    /// Compiles `sql` on `db`; returns false (and keeps no statement) on failure.
    bool Prepare(sqlite3* db, std::string_view sql);
    bool IsPrepared() const { return statement_ != nullptr; }

    /// Parameters are 1-based. Text and blobs are copied by SQLite.
    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);

    /// One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    void Reset();

    /// Columns are 0-based and valid only after Step returned SQLITE_ROW.
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

/// An open SQLite database handle, closed when destroyed.
class SqliteConnection {
public:
    /// Opens `path` with `flags` (SQLITE_OPEN_*). On failure returns nullptr and sets `error`.
    static std::unique_ptr<SqliteConnection> Open(const std::string& path, int flags, std::string& error);

    struct PassKey {
        explicit PassKey() = default;
    };
    SqliteConnection(PassKey, sqlite3* db) : db_(db) {}

    sqlite3* Handle() const { return db_.get(); }
    /// Runs one or more statements that return no rows needed by the caller. False on error.
    bool Exec(const char* sql);
    /// Runs a statement and returns the text of the first column of its first row ("" if none);
    /// `code` receives SQLITE_OK or the error.
    std::string QueryText(const char* sql, int& code);
    /// The last error as "message (code N)".
    std::string ErrorMessage() const;
    int ErrorCode() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
