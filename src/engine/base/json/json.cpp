/*
 * Holds one JSON value in a variant and checks its kind on access. The typed accessors go through
 * Expect, which returns the held alternative or throws with the wanted and found kinds; AsInteger
 * and AsNumber first convert between the two number forms. Object members sit in a vector in
 * insertion order, so lookups are linear scans and repeated keys can coexist.
 */
#include "engine/base/json/json.h"

#include "engine/base/text/text.h"

#include <cmath>

namespace engine {

JsonError::JsonError(const std::string& problem, const std::string& path)
    : Error(path.empty() ? problem : path + ": " + problem), problem(problem), path(path) {}

JsonError JsonError::Within(std::string_view step) const {
    // Builds the path from the inside out: "price" within "[2]" gives "[2].price", and that within
    // "cars" gives "cars[2].price". A dot is left out before an index or an empty path.
    return JsonError(problem, fmt::format("{}{}{}", step, path.empty() || path[0] == '[' ? "" : ".", path));
}

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(double number) : value(number) {
    if (!std::isfinite(number))
        throw JsonError("the number is not finite");
}

Json::Json(float number) : Json(double{number}) {
    // Widened as it is, 0.1f would be written as 0.10000000149011612.
    const std::optional<double> shortest = ParseNumber<double>(fmt::to_string(number));
    // Taken only if it narrows back to the same float; otherwise the widened value from the
    // delegated constructor stays.
    if (shortest && static_cast<float>(*shortest) == number)
        value = *shortest;
}

template <class T>
const T& Json::Expect(std::string_view wanted) const {
    // Indexed by the variant's index, so the order must match its alternatives. Integers and
    // doubles share one name.
    constexpr std::string_view kinds[] = {"null",   "true or false", "a number", "a number",
                                          "a text", "a list",        "an object"};
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(fmt::format("expected {}, found {}", wanted, kinds[value.index()]));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int64_t Json::AsInteger() const {
    if (const double* number = std::get_if<double>(&value)) {
        if (*number != std::trunc(*number))
            throw JsonError(fmt::format("expected a whole number, found {}", *number));
        // Checked before the cast, which is undefined for a double outside the range. 0x1p63 is
        // one more than the largest int64_t.
        if (std::abs(*number) >= 0x1p63)
            throw JsonError("the number is out of range");
        return static_cast<int64_t>(*number);
    }
    return Expect<int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& Json::AsText() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    // Of repeated keys the last one counts, as it does when a record is read.
    if (const Members* members = std::get_if<Members>(&value))
        for (auto member = members->rbegin(); member != members->rend(); ++member)
            if (member->first == key)
                return &member->second;
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::operator[](std::string_view key) {
    // Other kinds are left as they are, and AsObject below throws for them. The returned reference
    // points into the member vector, so adding another member may invalidate it.
    if (IsNull())
        value = Members();
    if (const Json* found = Find(key))
        return const_cast<Json&>(*found);
    return AsObject().emplace_back(key, Json()).second;
}

void Json::Erase(std::string_view key) {
    // Removes repeats of the key too, so an earlier one cannot resurface through Find.
    std::erase_if(AsObject(), [&](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // Only a mixed pair is compared as doubles, so 1 equals 1.0, while two integers are compared
    // exactly.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return value == other.value;
}

} // namespace engine
