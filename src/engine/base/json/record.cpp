/*
 * Reads and writes records through a list of type-erased fields, and supplies the codecs for basic
 * types. A record registers its fields first; Write then turns them into object members in that
 * order, while Read walks the incoming members, finds the field for each and afterwards checks for
 * missing ones. Errors gain a key or index at each level they pass, so the final message holds the
 * whole path.
 */
#include "engine/base/json/record.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Fields::Add(const Field& field) {
    if (list.empty())
        list.reserve(16);
    list.push_back(field);
}

void Fields::Derived(std::string_view key, Json value) {
    (*this)(key, *derivedValues.emplace_back(std::make_unique<Json>(std::move(value))));
}

// An exact match comes first, so that a record can hold keys that differ only in case.
const Fields::Field* Fields::Find(std::string_view key) const {
    auto found = std::ranges::find(list, key, &Field::key);
    if (found == list.end())
        found = std::ranges::find_if(list, [&](const Field& field) { return EqualsIgnoringCase(field.key, key); });
    return found == list.end() ? nullptr : &*found;
}

Json Fields::Write(const JsonSettings& settings) const {
    Json::Members members;
    members.reserve(list.size());
    for (const Field& field : list) {
        try {
            Json value = field.write(field.value, settings);
            // A null is normally left out, which is how an empty optional disappears from the
            // text; a bare value's null is kept.
            if (settings.writeNulls || field.isAlwaysWritten || !value.IsNull())
                members.emplace_back(field.key, std::move(value));
        } catch (const JsonError& error) {
            throw error.Within(field.key);
        }
    }
    return members;
}

void Fields::Read(const Json& json, const JsonSettings& settings) const {
    // "given" marks fields that got a value other than null, "named" those whose key appeared at
    // all. With {"gold": null}, gold is named but not given: a required field then fails, while
    // refuseMissing alone is satisfied.
    std::vector<bool> given(list.size());
    std::vector<bool> named(list.size());
    for (const auto& [key, value] : json.AsObject()) {
        const Field* field = Find(key);
        if (!field && settings.refuseUnknown)
            throw JsonError("there is no such key", key);
        // Marked before nulls are skipped, so that a skipped null still counts as named. The
        // pointer difference is the field's index in the list.
        if (field)
            named[field - list.data()] = true;
        if (!field || (settings.skipNulls && value.IsNull()))
            continue;
        try {
            field->read(value, field->value, settings);
        } catch (const JsonError& error) {
            throw error.Within(key);
        }
        // Assigned rather than set, so for a repeated key the last value decides: 5 followed by
        // null leaves a required field missing.
        given[field - list.data()] = !value.IsNull();
    }
    for (size_t i = 0; i < list.size(); ++i)
        if ((list[i].required && !given[i]) || (settings.refuseMissing && !named[i] && !list[i].mayBeAbsent))
            throw JsonError("is missing", std::string(list[i].key));
}

void detail::ThrowJsonError(std::string_view problem) {
    throw JsonError(std::string(problem));
}

void detail::RethrowWithin(size_t index) {
    RethrowWithin(fmt::format("[{}]", index));
}

void detail::RethrowWithin(std::string_view key) {
    try {
        // Rethrows the exception being handled, so this must be called from within a catch block;
        // with none active the program terminates. Errors other than JsonError pass through
        // unchanged.
        throw;
    } catch (const JsonError& error) {
        throw error.Within(key);
    }
}

namespace {

template <class T>
T Parsed(std::optional<T> value, std::string_view wanted) {
    // Turns an empty parse result into an error that says what form was expected.
    if (!value)
        throw JsonError(fmt::format("expected {}", wanted));
    return std::move(*value);
}

} // namespace

Json JsonCodec<Json>::Write(const Json& value, const JsonSettings&) {
    return value;
}

void JsonCodec<Json>::Read(const Json& json, Json& value, const JsonSettings&) {
    value = json;
}

Json JsonCodec<bool>::Write(const bool& value, const JsonSettings&) {
    return value;
}

void JsonCodec<bool>::Read(const Json& json, bool& value, const JsonSettings&) {
    value = json.AsBool();
}

Json JsonCodec<float>::Write(const float& value, const JsonSettings&) {
    return value;
}

void JsonCodec<float>::Read(const Json& json, float& value, const JsonSettings&) {
    const auto number = static_cast<float>(json.AsNumber());
    // 1e39 is a valid double but too large for a float. The check comes before the assignment, so
    // a refused number leaves the old value in place.
    if (!std::isfinite(number))
        throw JsonError("the number is out of range");
    value = number;
}

Json JsonCodec<double>::Write(const double& value, const JsonSettings&) {
    return value;
}

void JsonCodec<double>::Read(const Json& json, double& value, const JsonSettings&) {
    value = json.AsNumber();
}

Json JsonCodec<std::string>::Write(const std::string& value, const JsonSettings&) {
    return value;
}

void JsonCodec<std::string>::Read(const Json& json, std::string& value, const JsonSettings&) {
    // A null reads as empty text instead of failing.
    value = json.IsNull() ? "" : json.AsText();
}

Json JsonCodec<Bytes>::Write(const Bytes& value, const JsonSettings&) {
    return ToBase64(value);
}

void JsonCodec<Bytes>::Read(const Json& json, Bytes& value, const JsonSettings&) {
    // Null gives no bytes; text that does not decode is an error.
    value = json.IsNull() ? Bytes() : Parsed(FromBase64(json.AsText()), "base64");
}

Json JsonCodec<DateTime>::Write(const DateTime& value, const JsonSettings& settings) {
    return settings.dateDigits ? value.ToIso(*settings.dateDigits) : value.ToIso();
}

void JsonCodec<DateTime>::Read(const Json& json, DateTime& value, const JsonSettings&) {
    value = Parsed(DateTime::Parse(json.AsText()), "a date such as 2024-05-01T13:45:07Z");
}

Json JsonCodec<TimeSpan>::Write(const TimeSpan& value, const JsonSettings&) {
    return FormatTimeSpan(value);
}

void JsonCodec<TimeSpan>::Read(const Json& json, TimeSpan& value, const JsonSettings&) {
    value = Parsed(ParseTimeSpan(json.AsText()), "a length of time such as 01:30:00");
}

} // namespace engine
