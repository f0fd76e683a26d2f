#pragma once

#include "engine/base/system/files.h"
#include "server/store/row.h"

#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace server {

/// The text of a statement. Only a constant makes one, so values can get in only as parameters.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// The one SQLite file that holds all state, for one thread at a time. row.h says how values are converted.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Creates the file if need be, and brings its schema up to date. A read-only connection expects the file as a
    /// writer left it, and fails at the first statement that would change it.
    explicit Database(const engine::Path& file, Access access = Access::ReadWrite);
    ~Database();

    /// Gives the number of rows changed.
    int Run(Sql sql, const auto&... values) {
        Execute(sql, {ToSql(values)...});
        return Changes();
    }

    /// Whether the query finds a row.
    bool Has(Sql sql, const auto&... values) { return !Execute(sql, {ToSql(values)...}).empty(); }

    template <class T>
    std::optional<T> Find(Sql sql, const auto&... values) {
        std::vector<Row> rows = Execute(sql, {ToSql(values)...});
        return rows.empty() ? std::nullopt : std::optional<T>(FromRow<T>(rows.front()));
    }

    /// For a query that always finds a row.
    template <class T>
    T One(Sql sql, const auto&... values) {
        return Find<T>(sql, values...).value();
    }

    template <class T>
    std::vector<T> All(Sql sql, const auto&... values) {
        std::vector<T> found;
        for (Row& row : Execute(sql, {ToSql(values)...}))
            found.push_back(FromRow<T>(row));
        return found;
    }

    bool InTransaction() const;

private:
    void Migrate();
    std::vector<Row> Execute(Sql sql, std::initializer_list<SqlValue> values);
    int Changes() const;

    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> prepared;
};

} // namespace server
