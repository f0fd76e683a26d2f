#pragma once

#include "engine/base/errors.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that is not what its reader expects.
class JsonError : public Error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = "");

    /// The same error as seen from the value that holds the faulty one, under a key or an "[index]".
    JsonError Within(std::string_view step) const;

private:
    std::string problem;
    std::string path;
};

/// A JSON value whose objects keep their keys in order. Most code reads and writes records instead (record.h).
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    static constexpr size_t maxDepth = 64;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool flag);
    Json(int64_t number);
    template <std::integral T>
    Json(T number) : Json(static_cast<int64_t>(number)) {}
    /// A number that is not finite is an error: JSON could not read it back.
    Json(double number);
    /// Written with the fewest digits that read back as the same float.
    Json(float number);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(Array items);
    Json(Members members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`, also for bad UTF-8 and for nesting beyond `maxDepth`.
    static Json Parse(std::string_view text);
    /// On one line, or with an `indent` spread over many.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each of these throws `JsonError` for a value of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member with exactly this key; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member with this key, or a JSON null, so that lookups can be chained.
    const Json& At(std::string_view key) const;
    /// The member with this key, added when absent. A null becomes an object first.
    Json& operator[](std::string_view key);
    void Erase(std::string_view key);

    /// Numbers compare by value, and objects by their members in order.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value;
};

} // namespace engine
