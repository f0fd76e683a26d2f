#include "server/store/database.h"

#include "server/store/migrations.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace server {
namespace {

constexpr int busyTimeoutMs = 5000; // a backup, or a second game, may hold the file for a moment

// SQLiteCpp copies bound text and bytes, so the value need not outlive the call. The last branch,
// for a value that is none of the three types, binds NULL.
void Bind(SQLite::Statement& statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        statement.bind(index, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        statement.bind(index, *text);
    else if (const auto* bytes = std::get_if<engine::Bytes>(&value))
        statement.bind(index, bytes->data(), static_cast<int>(bytes->size()));
    else
        statement.bind(index);
}

SqlValue Read(const SQLite::Column& column) {
    if (column.isNull())
        return {};
    if (column.isInteger())
        return column.getInt64();
    // A floating-point column also ends up here and is given as text.
    if (!column.isBlob())
        return column.getString();
    const auto* bytes = static_cast<const uint8_t*>(column.getBlob());
    return engine::Bytes(bytes, bytes + column.getBytes());
}

} // namespace

Database::Database(const engine::Path& file, Access access) {
    try {
        if (access == Access::ReadOnly) {
            connection = std::make_unique<SQLite::Database>(file.c_str(), SQLite::OPEN_READONLY, busyTimeoutMs);
            connection->exec("PRAGMA query_only = ON; PRAGMA temp_store = MEMORY");
            return;
        }
        connection = std::make_unique<SQLite::Database>(file.c_str(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                        busyTimeoutMs);
        connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                         "PRAGMA temp_store = MEMORY");
        Migrate();
    } catch (const std::exception& error) {
        throw engine::Error("Cannot open {}: {}", file.string(), error.what());
    }
}

// Defined here because the header only declares the SQLite types. Members die in reverse order, so
// `prepared` goes before `connection`, as SQLite needs.
Database::~Database() = default;

void Database::Migrate() {
    // SQLite starts a new file at 0, so it gets every step.
    const auto version = static_cast<size_t>(One<int>("PRAGMA user_version"));
    if (version > Migrations().size())
        throw engine::Error("it was written by a newer version of the game");

    // The missing steps go in together, so that a new file costs one wait for the disk.
    if (version == Migrations().size())
        return;
    // Rolls back unless it is committed, so a failed script leaves both the old schema and the old
    // version number.
    SQLite::Transaction transaction(*connection);
    // The version is also the index of the next step: at version 3 the span starts with migration
    // 4.
    for (const Migration& migration : Migrations().subspan(version)) {
        connection->exec(migration.script);
        connection->exec(fmt::format("PRAGMA user_version = {}", migration.number));
    }
    transaction.commit();
}

std::vector<Row> Database::Execute(Sql sql, std::initializer_list<SqlValue> values) {
    // The key is the address and not the text. That works because `Sql` is made from constants,
    // which stay put while the program runs; the same text at two addresses would merely be
    // prepared twice.
    std::unique_ptr<SQLite::Statement>& statement = prepared[sql.text];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    // SQLite would treat a missing value as NULL without a word, so the count is checked first.
    if (std::cmp_not_equal(values.size(), statement->getBindParameterCount()))
        throw engine::Error("{} values do not fit {}", values.size(), sql.text);

    // A reset reports the error of the previous run again; `tryReset` does not throw it, so one
    // failed run does not spoil the next.
    statement->tryReset();
    // SQLite counts parameters from 1, but columns from 0.
    for (int index = 1; const SqlValue& value : values)
        Bind(*statement, index++, value);

    std::vector<Row> rows;
    while (statement->executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement->getColumnCount(); ++column)
            row.push_back(Read(statement->getColumn(column)));
    }
    return rows;
}

// SQLite keeps the count of the latest INSERT, UPDATE or DELETE, so it has to be read right after
// the statement.
int Database::Changes() const {
    return connection->getChanges();
}

bool Database::InTransaction() const {
    // SQLite leaves autocommit mode from BEGIN until the commit or rollback.
    return !sqlite3_get_autocommit(connection->getHandle());
}

} // namespace server
