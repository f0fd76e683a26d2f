#pragma once

#include "engine/base/system/stored_settings.h"
#include "game/core/storage/serializers.h"

namespace game {

/// Values of any type in the stored settings, which themselves know only whole numbers, floats and texts.
/// Nothing is cached: change what was read, and write it back. A damaged value is an error for the reader.
class LocalSettingsManager {
public:
    /// The value is on disk when this returns.
    template <class T>
    static void Set(std::string_view key, const T& value) {
        StoredSettings& stored = StoredSettings::Get();
        if constexpr (std::same_as<T, int> || std::same_as<T, bool>)
            stored.SetInt(key, value);
        else if constexpr (std::same_as<T, float>)
            stored.SetFloat(key, value);
        else if constexpr (std::same_as<T, std::string>)
            stored.SetString(key, value);
        else if constexpr (std::same_as<T, DateTime>)
            stored.SetString(key, std::to_string(DateToNumber(value)));
        else
            stored.SetString(key, LocalJson::Serialize(value));
        stored.Save();
    }

    template <class T>
    static T Get(std::string_view key, T defaultValue = {}) {
        const StoredSettings& stored = StoredSettings::Get();
        if constexpr (std::same_as<T, int> || std::same_as<T, bool>)
            return static_cast<T>(stored.GetInt(key, defaultValue));
        else if constexpr (std::same_as<T, float>)
            return stored.GetFloat(key, defaultValue);
        else if constexpr (std::same_as<T, std::string>)
            return stored.GetString(key, defaultValue);
        else if constexpr (std::same_as<T, DateTime>)
            return stored.HasKey(key) ? ReadDate(stored.GetString(key)) : defaultValue;
        else if (const std::string text = stored.GetString(key); !text.empty() && text != "null")
            return LocalJson::Deserialize<T>(text);
        else
            return defaultValue;
    }

    static bool HasKey(std::string_view key) { return StoredSettings::Get().HasKey(key); }
    static void Delete(std::string_view key) { StoredSettings::Get().DeleteKey(key); }
    /// Also removes the keys that others keep in the stored settings directly.
    static void Clear();

private:
    static int64_t DateToNumber(DateTime date);
    static DateTime ReadDate(std::string_view text);
};

} // namespace game
