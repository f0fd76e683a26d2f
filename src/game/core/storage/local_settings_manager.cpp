#include "game/core/storage/local_settings_manager.h"

#include "engine/base/log.h"

namespace game {

void LocalSettingsManager::Clear() {
    LogInfo("All prefs deleted");
    StoredSettings::Get().DeleteAll();
}

// The low 62 bits are ticks. The top two tell the kind of time; a local one is stored as UTC with the top bit set.
DateTime LocalSettingsManager::ReadDate(std::string_view text) {
    const std::optional<int64_t> number = ParseNumber<int64_t>(text);
    if (!number)
        throw Error("The stored date \"{}\" is not a number", text);
    const DateTime date = DateTime::FromTicks(*number & ((int64_t{1} << 62) - 1));
    return *number < 0 ? date.ToLocal() : date;
}

} // namespace game
