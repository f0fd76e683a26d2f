#pragma once

#include "engine/base/singleton.h"
#include "engine/base/system/files.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Whole numbers, floats and texts that outlast the run, kept in one file that only the user can read.
/// A key that is absent, or holds another kind of value, reads as the fallback.
class StoredSettings : public Singleton<StoredSettings> {
public:
    /// A damaged file is set aside with a warning, and the settings start empty.
    explicit StoredSettings(Path file);
    /// Saves what has not been saved.
    ~StoredSettings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    /// A value that is not finite is an error.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed. A failure is logged, and the next save tries again.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    T Read(std::string_view key, T fallback) const;

    Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

} // namespace engine
