/*
 * Loads the settings file into a map on construction, answers reads from that map, and writes the
 * whole map back on Save or destruction. The changed flag links the two ends: setters and
 * deletions raise it, and only a completed write lowers it. Loading fills the map directly, so
 * merely reading settings causes no write.
 */
#include "engine/base/system/stored_settings.h"

#include "engine/base/json/content.h"
#include "engine/base/log.h"

#include <cmath>

namespace engine {

StoredSettings::StoredSettings(Path path) : file(std::move(path)) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return;
    try {
        Load();
    } catch (const Error& error) {
        const Path aside = file.string() + ".damaged";
        LogWarning("Starting with default settings; the old ones are kept as {} ({})", aside.string(), error.what());
        std::filesystem::rename(file, aside, ignored);
        // Loading may have stopped halfway, so entries read before the fault are dropped too.
        values.clear();
    }
}

StoredSettings::~StoredSettings() {
    Save();
}

void StoredSettings::Load() {
    const auto json = ReadJsonFile<Json>(file);
    for (const auto& [key, value] : json.AsObject()) {
        // Whole numbers are tested first so that they are held as int and GetInt finds them.
        if (value.IsInteger())
            values[key] = FromJson<int>(value);
        else if (value.IsNumber())
            values[key] = FromJson<float>(value);
        else
            values[key] = value.AsText();
    }
}

template <class T>
T StoredSettings::Read(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // get_if gives null for another held type, without converting: GetFloat on a key that holds
    // the int 3 returns the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value))
        throw Error("The setting {} cannot be {}", key, value);
    Set(key, value);
}

void StoredSettings::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so comparing values alone would miss a new key being set to
    // 0.
    changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void StoredSettings::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void StoredSettings::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

void StoredSettings::Save() {
    if (!changed)
        return;
    Json::Members members;
    for (const auto& [key, value] : values)
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    Guarded([&] {
        WriteTextFile(file, Json(std::move(members)).Dump(2));
        // Reached only when the write did not throw; otherwise the flag stays set for the next
        // Save.
        changed = false;
    });
}

} // namespace engine
