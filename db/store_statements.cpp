/*
 * Wraps the SQLite calls the stores share: each failure writes one error line with the caller's
 * label and comes back as null, false or none, not thrown. Statement finalizes its prepared
 * statement when it goes out of scope. transaction brackets a change in BEGIN IMMEDIATE and
 * COMMIT; renameRow and addOnce build on it, and idOf, namesOf and hasColumn are single queries
 * used inside such changes.
 */
#include "db/store_statements.h"

#include "db/sqlite_columns.h"
#include "db/sqlite_handle.h"

StoreStatements::StoreStatements(sqlite3* db, std::ostream& errors) : db_(db), errors_(errors) {}

StoreStatements::Statement StoreStatements::prepare(const char* sql, const char* label)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        errors_ << "SQL error " << label << ": " << sqlite3_errmsg(db_) << '\n';
        return nullptr;
    }
    return Statement(raw);
}

bool StoreStatements::finish(const Statement& statement, const char* label)
{
    // Only SQLITE_DONE counts, so a statement that yields a row is also reported as failed.
    if (sqlite3_step(statement.get()) == SQLITE_DONE)
        return true;
    errors_ << "SQL error " << label << ": " << sqlite3_errmsg(db_) << '\n';
    return false;
}

bool StoreStatements::run(const char* sql, const char* label)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // The message from sqlite3_exec, when one came back, is preferred; otherwise the connection's
    // last error is written.
    const SqliteText owned(message);
    errors_ << "SQL error " << label << ": " << (owned ? owned.get() : sqlite3_errmsg(db_)) << '\n';
    return false;
}

StoreResult StoreStatements::transaction(const char* label, const std::function<StoreResult()>& change)
{
    // IMMEDIATE takes the write lock at the start, so a busy database fails here before change has
    // run.
    if (!run("BEGIN IMMEDIATE", label))
        return StoreResult::Failed;
    const StoreResult result = change();
    if (result == StoreResult::Done && run("COMMIT", label))
        return result;
    // Change gives Missing: the rollback runs and Missing is returned. Change gives Done but
    // COMMIT fails: the rollback runs and Failed is returned, so Done always means committed.
    run("ROLLBACK", label);
    return result == StoreResult::Done ? StoreResult::Failed : result;
}

std::optional<sqlite3_int64> StoreStatements::idOf(const char* find, const char* label, const std::string& name)
{
    return stepToNamedRow(prepare(find, label), name);
}

std::optional<sqlite3_int64> StoreStatements::stepToNamedRow(const Statement& statement, const std::string& name)
{
    if (!statement)
        return std::nullopt;
    bindText(statement.get(), 1, name);
    // The statement is left on its row, not reset, so callers such as SystemStore::open read
    // further columns from it.
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

std::vector<std::string> StoreStatements::namesOf(const char* select, const char* label,
                                                  const std::optional<std::string>& bound)
{
    std::vector<std::string> names;
    if (const Statement statement = prepare(select, label)) {
        if (bound)
            bindText(statement.get(), 1, *bound);
        while (sqlite3_step(statement.get()) == SQLITE_ROW)
            names.push_back(columnText(statement.get(), 0));
    }
    return names;
}

std::optional<bool> StoreStatements::hasColumn(const char* table, const char* column, const char* label)
{
    const Statement statement = prepare("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2", label);
    if (!statement)
        return std::nullopt;
    bindText(statement.get(), 1, table);
    bindText(statement.get(), 2, column);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int(statement.get(), 0) == 1;
}

bool StoreStatements::addOnce(const char* table, const char* column, const char* statements, const char* label)
{
    const std::optional<bool> present = hasColumn(table, column, label);
    if (!present)
        return false;
    // A present column short-circuits, so the statements run only once; a failed check returns
    // false without running them.
    return *present || transaction(label, [&] {
        return run(statements, label) ? StoreResult::Done : StoreResult::Failed;
    }) == StoreResult::Done;
}

StoreResult StoreStatements::renameRow(const char* find, const char* update, const char* label,
                                             const std::string& from, const std::string& to)
{
    if (to.empty())
        return StoreResult::NoName;
    return transaction(label, [&] {
        const std::optional<sqlite3_int64> id = idOf(find, label, from);
        if (!id)
            return StoreResult::Missing;
        // Renaming to the same name succeeds once the row is known to exist, and commits without a
        // change.
        if (from == to)
            return StoreResult::Done;
        // Checked before the update, so a taken name gives NameTaken and rolls back rather than
        // leaving the update to fail.
        if (idOf(find, label, to))
            return StoreResult::NameTaken;
        const Statement statement = prepare(update, label);
        if (!statement)
            return StoreResult::Failed;
        bindText(statement.get(), 1, to);
        sqlite3_bind_int64(statement.get(), 2, *id);
        return finish(statement, label) ? StoreResult::Done : StoreResult::Failed;
    });
}
