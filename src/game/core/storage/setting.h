#pragma once

#include "engine/base/event.h"
#include "game/core/storage/local_settings_manager.h"

namespace game {

/// One stored setting: its key, its type and what it reads as until it is first set.
template <class T>
struct Setting {
    /// Numbers and texts name their default; anything else starts empty.
    using Default =
        std::conditional_t<std::is_arithmetic_v<T>, T,
                           std::conditional_t<std::same_as<T, std::string>, std::string_view, std::nullptr_t>>;

    std::string_view key;
    Default fallback{};
    const Event<>* onWritten = nullptr; ///< raised by every `Set`, also of the same value

    T Get() const {
        if constexpr (std::same_as<Default, std::nullptr_t>)
            return LocalSettingsManager::Get<T>(key);
        else
            return LocalSettingsManager::Get<T>(key, T(fallback));
    }

    void Set(const T& value) const {
        LocalSettingsManager::Set(key, value);
        if (onWritten)
            onWritten->Raise();
    }
};

/// A setting whose default is worked out anew at each reading.
template <class T>
struct SettingWithFreshDefault {
    std::string_view key;
    T (*fallback)();

    T Get() const { return LocalSettingsManager::HasKey(key) ? LocalSettingsManager::Get<T>(key) : fallback(); }
    void Set(const T& value) const { LocalSettingsManager::Set(key, value); }
};

} // namespace game
