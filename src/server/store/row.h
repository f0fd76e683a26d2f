#pragma once

#include "engine/base/json/record.h"
#include "wire/ids.h"

#include <variant>

/// How values go into a statement and come out of its rows. Flags, enumerators and dates (as ticks) are stored as
/// whole numbers; ids as their text; lists, records and `Json` as JSON text.
namespace server {

using SqlValue = std::variant<std::monostate, int64_t, std::string, engine::Bytes>;
using Row = std::vector<SqlValue>;

template <class T>
SqlValue ToSql(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<int64_t>(value);
    else if constexpr (std::is_same_v<T, engine::DateTime>)
        return value.Ticks();
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (wire::IsTextId<T>)
        return value.ToString();
    else if constexpr (std::is_convertible_v<T, engine::ByteView>)
        return engine::Bytes(value.begin(), value.end());
    else
        return engine::ToJsonText(value);
}

/// NULL reads as the type's empty value.
template <class T>
T FromSql(SqlValue&& value) {
    if (std::holds_alternative<std::monostate>(value))
        return T();
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<T>(std::get<int64_t>(value));
    else if constexpr (std::is_same_v<T, engine::DateTime>)
        return T::FromTicks(std::get<int64_t>(value));
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, engine::Bytes>)
        return std::get<T>(std::move(value));
    else if constexpr (wire::IsTextId<T>)
        return T::Parse(std::get<std::string>(std::move(value)));
    else
        return engine::FromJsonText<T>(std::get<std::string>(value));
}

namespace detail {

/// Becomes whatever field it initialises.
struct Column {
    template <class T>
    operator T() const {
        return index < row.size() ? FromSql<T>(std::move(row[index])) : T();
    }

    Row& row;
    size_t index;
};

/// Adds columns for as long as `T` has a field to take another.
template <class T>
T FillFields(Row& row, auto... columns) {
    const Column next{row, sizeof...(columns)};
    if constexpr (requires { T{columns..., next}; })
        return FillFields<T>(row, columns..., next);
    else
        return T{columns...};
}

} // namespace detail

/// A plain struct takes the columns in the order of its fields, and those left over are empty. Any other type takes
/// the first column.
template <class T>
T FromRow(Row& row) {
    if constexpr (std::is_aggregate_v<T>)
        return detail::FillFields<T>(row);
    else
        return FromSql<T>(std::move(row.front()));
}

} // namespace server
