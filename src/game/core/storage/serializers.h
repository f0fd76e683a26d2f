#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

/// The game's two forms of JSON: one for what leaves the device and one for what stays.
namespace game {

/// For request bodies and other texts sent to a server: no nulls, and dates to the second.
struct JsonSerializerSettingsProvider : JsonSettings {
    JsonSerializerSettingsProvider() : JsonSettings{.dateDigits = 0} {}
};

/// The one of them that everything sent is written with.
inline const JsonSettings& SerializerSettings() {
    static const JsonSerializerSettingsProvider settings;
    return settings;
}

/// What every serialiser offers.
template <class S>
concept ISerializer = std::default_initializable<S> && requires(const S serializer, std::string text) {
    { serializer.Serialize(0) } -> std::same_as<std::string>;
    { serializer.template Deserialize<int>(text) } -> std::same_as<int>;
};

/// For stored settings and local files: nulls are written, and dates keep every tick.
struct JsonTextSerializer {
    template <class T>
    std::string Serialize(const T& value) const {
        return ToJsonText(value, {.writeNulls = true});
    }

    template <class T>
    T Deserialize(std::string_view text) const {
        return FromJsonText<T>(text);
    }
};

template <ISerializer S>
struct SerializeFactory {
    static S CreateSerializer() { return S(); }

    template <class T>
    static std::string Serialize(const T& value) {
        return CreateSerializer().Serialize(value);
    }

    template <class T>
    static T Deserialize(std::string_view text) {
        return CreateSerializer().template Deserialize<T>(text);
    }
};

using LocalJson = SerializeFactory<JsonTextSerializer>;

/// A value as the text that a server expects.
template <class T>
std::string ToWireJson(const T& value) {
    return ToJsonText(value, SerializerSettings());
}

} // namespace game
