#pragma once

#include "game/core/storage/local_settings_manager.h"

namespace game {

/// The stored settings under a format version: making one wipes them all if they are of an older format.
/// It keeps values as `LocalSettingsManager` does, except that a boolean is a float.
class SavesManager {
public:
    static constexpr int version = 1;

    SavesManager() {
        if (Get("version", 0) < version) {
            Clear();
            Set("version", version);
        }
    }

    template <class T>
    void Set(std::string_view key, const T& value) const {
        LocalSettingsManager::Set<Stored<T>>(key, value);
    }

    template <class T>
    T Get(std::string_view key, T defaultValue = {}) const {
        return static_cast<T>(LocalSettingsManager::Get<Stored<T>>(key, std::move(defaultValue)));
    }

    bool HasKey(std::string_view key) const { return LocalSettingsManager::HasKey(key); }
    void Clear() const { StoredSettings::Get().DeleteAll(); }

private:
    template <class T>
    using Stored = std::conditional_t<std::same_as<T, bool>, float, T>;
};

} // namespace game
