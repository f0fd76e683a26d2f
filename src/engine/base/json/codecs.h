#pragma once

// The JSON forms of the standard types. This is the second half of record.h; include that.

#include "engine/base/json/record.h"

namespace engine {
namespace detail {

[[noreturn]] void ThrowJsonError(std::string_view problem);
/// Call from a `catch (const JsonError&)` to say where in the enclosing value the error lies.
[[noreturn]] void RethrowWithin(size_t index);
[[noreturn]] void RethrowWithin(std::string_view key);

template <class T>
void ReadItems(const Json::Array& items, T& into, const JsonSettings& settings) {
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            into[i] = FromJson<typename T::value_type>(items[i], settings);
        } catch (const JsonError&) {
            RethrowWithin(i);
        }
    }
}

template <class T>
Json WriteItems(const T& values, const JsonSettings& settings) {
    Json::Array items;
    items.reserve(values.size());
    for (const typename T::value_type& value : values)
        items.push_back(ToJson(value, settings));
    return items;
}

} // namespace detail

#define ENGINE_DECLARE_JSON_CODEC(Type)                                                                                \
    template <>                                                                                                        \
    struct JsonCodec<Type> {                                                                                           \
        static Json Write(const Type& value, const JsonSettings& settings);                                            \
        static void Read(const Json& json, Type& value, const JsonSettings& settings);                                 \
    }

ENGINE_DECLARE_JSON_CODEC(Json);
ENGINE_DECLARE_JSON_CODEC(bool);
ENGINE_DECLARE_JSON_CODEC(float);
ENGINE_DECLARE_JSON_CODEC(double);
ENGINE_DECLARE_JSON_CODEC(std::string); // null reads as empty
ENGINE_DECLARE_JSON_CODEC(Bytes);       // base64; null reads as empty
ENGINE_DECLARE_JSON_CODEC(DateTime);
ENGINE_DECLARE_JSON_CODEC(TimeSpan);

template <std::integral T>
struct JsonCodec<T> {
    static Json Write(T value, const JsonSettings&) { return value; }
    static void Read(const Json& json, T& value, const JsonSettings&) {
        if (!std::in_range<T>(json.AsInteger()))
            detail::ThrowJsonError("the number is out of range");
        value = static_cast<T>(json.AsInteger());
    }
};

/// Written as a number; read from a number or a name.
template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    using Number = std::underlying_type_t<E>;

    static Json Write(E value, const JsonSettings&) { return static_cast<Number>(value); }
    static void Read(const Json& json, E& value, const JsonSettings& settings) {
        const std::optional<E> read = json.IsText() ? EnumFromName<E>(json.AsText()) : E{FromJson<Number>(json)};
        if (!read || (settings.refuseUnknown && !IsEnumerator(*read)))
            detail::ThrowJsonError(json.Dump() + " is not one of the choices");
        value = *read;
    }
};

template <class T>
    requires requires(T record, Fields fields) { record.Describe(fields); }
struct JsonCodec<T> {
    static Json Write(const T& record, const JsonSettings& settings) {
        Fields fields;
        const_cast<T&>(record).Describe(fields); // only takes addresses
        return fields.Write(settings);
    }
    static void Read(const Json& json, T& record, const JsonSettings& settings) {
        Fields fields;
        record.Describe(fields);
        fields.Read(json, settings);
    }
};

template <class T>
    requires requires(const T value, const Json json) { T::FromJson(json), value.ToJson(); }
struct JsonCodec<T> {
    static Json Write(const T& value, const JsonSettings&) { return value.ToJson(); }
    static void Read(const Json& json, T& value, const JsonSettings&) { value = T::FromJson(json); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value, const JsonSettings& settings) {
        return value ? ToJson(*value, settings) : Json();
    }
    static void Read(const Json& json, std::optional<T>& value, const JsonSettings& settings) {
        if (json.IsNull())
            value.reset();
        else
            ReadJson(json, value ? *value : value.emplace(), settings);
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value, const JsonSettings& settings) {
        return value ? ToJson(*value, settings) : Json();
    }
    static void Read(const Json& json, std::shared_ptr<T>& value, const JsonSettings& settings) {
        if (json.IsNull())
            value.reset();
        else
            ReadJson(json, value ? *value : *(value = std::make_shared<T>()), settings);
    }
};

/// Reading replaces the list; null reads as empty. A list of shared records drops its nulls, so that whoever walks
/// a list from outside need not test each entry.
template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values, const JsonSettings& settings) {
        return detail::WriteItems(values, settings);
    }
    static void Read(const Json& json, std::vector<T>& values, const JsonSettings& settings) {
        values.clear();
        if (json.IsNull())
            return;
        values.resize(json.AsArray().size());
        detail::ReadItems(json.AsArray(), values, settings);
        if constexpr (requires(T shared) { shared.use_count(); })
            std::erase(values, nullptr);
    }
};

template <class T, size_t Count>
struct JsonCodec<std::array<T, Count>> {
    static Json Write(const std::array<T, Count>& values, const JsonSettings& settings) {
        return detail::WriteItems(values, settings);
    }
    static void Read(const Json& json, std::array<T, Count>& values, const JsonSettings& settings) {
        if (json.AsArray().size() != Count)
            detail::ThrowJsonError("expected a list of " + std::to_string(Count));
        detail::ReadItems(json.AsArray(), values, settings);
    }
};

/// `OrderedMap` and the standard maps, with keys that are written as a text or a whole number.
/// Reading replaces the map; null reads as empty.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct JsonCodec<Map> {
    using Key = typename Map::key_type;

    static Json Write(const Map& map, const JsonSettings& settings) {
        Json::Members members;
        for (const auto& [key, value] : map) {
            const Json name = ToJson(key, settings);
            members.emplace_back(name.IsText() ? name.AsText() : name.Dump(), ToJson(value, settings));
        }
        return members;
    }

    static void Read(const Json& json, Map& map, const JsonSettings& settings) {
        map.clear();
        if (json.IsNull())
            return;
        for (const auto& [name, value] : json.AsObject()) {
            try {
                ReadJson(value, map[ReadKey(name, settings)], settings);
            } catch (const JsonError&) {
                detail::RethrowWithin(name);
            }
        }
    }

    static Key ReadKey(const std::string& name, const JsonSettings& settings) {
        if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
            if (const std::optional<int64_t> number = ParseNumber<int64_t>(name))
                return FromJson<Key>(*number, settings);
        return FromJson<Key>(name, settings);
    }
};

} // namespace engine
