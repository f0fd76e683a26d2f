#pragma once

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "engine/base/json/json.h"
#include "engine/base/text/enum_name.h"
#include "engine/base/text/text.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// Records: plain structs that list their fields once, for reading, writing, copying and comparing.
///
///     struct LotOffer {
///         int gold = 0;
///         std::optional<DateTime> returnedAt;
///
///         void Describe(Fields& fields) {
///             fields("price", gold);
///             fields("returned", returnedAt);
///         }
///     };
///
/// Keys are written in the order listed and matched without regard to case. Reading leaves a field alone when its
/// key is absent. A type that is a bare value instead has `Json ToJson() const` and `static T FromJson(const Json&)`;
/// one that cannot be given members specialises `JsonCodec`.
namespace engine {

struct JsonSettings {
    bool writeNulls = false;    ///< write absent members as null instead of leaving them out
    bool skipNulls = false;     ///< read a null member as if its key were absent
    bool refuseUnknown = false; ///< unknown keys and enumerators are errors, as they should be in content
    /// A key that a record lists and the text lacks is an error, unless its field may be absent (an optional, a
    /// pointer or a bare `Json`). With `refuseUnknown` it checks that two ends agree on every key.
    bool refuseMissing = false;
    std::optional<int> dateDigits; ///< digits of a date's fraction; by default as many as it needs
};

/// How values of one type are written and read: `static Json Write(const T&, const JsonSettings&)` and
/// `static void Read(const Json&, T&, const JsonSettings&)`.
template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value, const JsonSettings& settings = {}) {
    return JsonCodec<T>::Write(value, settings);
}

/// Reads over what `value` already holds. Throws `JsonError`, which names the faulty key.
template <class T>
void ReadJson(const Json& json, T& value, const JsonSettings& settings = {}) {
    JsonCodec<T>::Read(json, value, settings);
}

template <class T>
T FromJson(const Json& json, const JsonSettings& settings = {}) {
    T value{};
    ReadJson(json, value, settings);
    return value;
}

template <class T>
std::string ToJsonText(const T& value, const JsonSettings& settings = {}) {
    return ToJson(value, settings).Dump();
}

template <class T>
T FromJsonText(std::string_view text, const JsonSettings& settings = {}) {
    return FromJson<T>(Json::Parse(text), settings);
}

/// A copy of the described fields that shares nothing with the original.
template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value, {.writeNulls = true}));
}

/// Compares the described fields, following shared pointers.
template <class T>
bool DeepEquals(const T& a, const T& b) {
    return ToJson(a) == ToJson(b);
}

/// The list that a record's `Describe` fills. Keys must outlive it, as literals do.
class Fields {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        Add({key, &value, &WriteAs<T>, &ReadAs<T>, isBareValue<T>, false, mayBeAbsent<T>});
    }

    /// A field whose absence is an error.
    template <class T>
    void Required(std::string_view key, T& value) {
        Add({key, &value, &WriteAs<T>, &ReadAs<T>, isBareValue<T>, true, false});
    }

    /// A value worked out from the others: it is written for whoever reads the text, and ignored when read back.
    void Derived(std::string_view key, Json value);

    Json Write(const JsonSettings& settings) const;
    void Read(const Json& json, const JsonSettings& settings) const;

private:
    struct Field {
        std::string_view key;
        void* value;
        Json (*write)(const void*, const JsonSettings&);
        void (*read)(const Json&, void*, const JsonSettings&);
        bool isAlwaysWritten;
        bool required;
        bool mayBeAbsent; ///< when the other end has nothing to say, it leaves the key out
    };

    /// Such a field is never absent, so a null that it writes is its value.
    template <class T>
    static constexpr bool isBareValue = requires(const T value) { value.ToJson(); };

    template <class T>
    static constexpr bool mayBeAbsent = std::is_same_v<T, Json> || requires(T value) {
        value.reset();
        *value;
    };

    template <class T>
    static Json WriteAs(const void* value, const JsonSettings& settings) {
        return ToJson(*static_cast<const T*>(value), settings);
    }
    template <class T>
    static void ReadAs(const Json& json, void* value, const JsonSettings& settings) {
        ReadJson(json, *static_cast<T*>(value), settings);
    }

    void Add(const Field& field);
    const Field* Find(std::string_view key) const;

    std::vector<Field> list;
    std::vector<std::unique_ptr<Json>> derivedValues;
};

} // namespace engine

#include "engine/base/json/codecs.h"
