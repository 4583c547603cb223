// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SqliteExport.h"

#include "exchange/CellText.h"
#include "exchange/FieldKeys.h"

#include <sqlite3.h>

#include <memory>

namespace tabrix {

namespace {

// Builds an SQLite database in memory from a grid and appends its image to the output.
// WriteSqliteTable creates the table, inserts all records in one transaction through a single
// prepared statement, then serializes the database. The small deleters tie SQLite's handles and
// memory to unique_ptr, so each early return releases them.
constexpr std::string_view RecordColumn = "record";

// Doubles each quote inside the name, as SQL asks: a"b becomes "a""b".
std::string QuotedIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct FreeMemory {
    void operator()(unsigned char* bytes) const { sqlite3_free(bytes); }
};

} // namespace

std::string SqliteTableName(std::string_view databaseName, CodePage page) {
    std::string name = CellToUtf8(databaseName, page);
    if (name.empty()) {
        return "table";
    }
    // Letter case is ignored, as SQLite does for this prefix: "SQLite_log" becomes "t_SQLite_log".
    if (name.size() >= 7 && sqlite3_strnicmp(name.c_str(), "sqlite_", 7) == 0) {
        return "t_" + name;
    }
    return name;
}

bool WriteSqliteTable(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                      CodePage page, std::string& notice, std::string& problem) {
    // RecordColumn is passed as a name already taken, so that a field called "record" does not
    // clash with the key column.
    const FieldKeys fields = UniqueFieldKeys(grid, page, true, {RecordColumn});
    notice = fields.notice;
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the status is looked at, because SQLite can hand out a handle even when opening
    // fails, and it must still be closed.
    std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (status != SQLITE_OK) {
        problem = "SQLite: " + std::string(sqlite3_errstr(status));
        return false;
    }
    auto failed = [&] {
        problem = "SQLite: " + std::string(sqlite3_errmsg(db.get()));
        return false;
    };
    std::string create = "CREATE TABLE " + QuotedIdentifier(SqliteTableName(databaseName, page)) +
                         " (" + QuotedIdentifier(RecordColumn) + " INTEGER PRIMARY KEY";
    std::string insert =
        "INSERT INTO " + QuotedIdentifier(SqliteTableName(databaseName, page)) + " VALUES (?";
    for (const std::string& key : fields.keys) {
        create += ", " + QuotedIdentifier(key) + " TEXT";
        insert += ", ?";
    }
    create += ")";
    insert += ")";
    if (sqlite3_exec(db.get(), "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed();
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), insert.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        return failed();
    }
    // Declared after db and so destroyed before it: sqlite3_close refuses to close a connection
    // with an unfinalized statement.
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
    for (int r = 1; r < grid.RowCount(); ++r) {
        sqlite3_bind_int64(statement.get(), 1, r);
        for (int c = 1; c < grid.ColCount(); ++c) {
            const std::string text = CellToUtf8(grid.Cell(c, r), page);
            // Parameter 1 is the record number, so grid column c binds to c + 1. SQLITE_TRANSIENT
            // makes SQLite copy the text, which is gone before the statement is stepped.
            sqlite3_bind_text64(statement.get(), c + 1, text.data(), text.size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
        }
        if (sqlite3_step(statement.get()) != SQLITE_DONE) {
            return failed();
        }
        // Without the reset, SQLite would reject the bindings of the next record.
        sqlite3_reset(statement.get());
    }
    statement.reset();
    if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed();
    }
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, FreeMemory> image(sqlite3_serialize(db.get(), "main", &size, 0));
    if (!image) {
        problem = "SQLite: out of memory";
        return false;
    }
    return out.Append({reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size)});
}

} // namespace tabrix
