#include "game/core/storage/local_settings_manager.h"

#include "engine/base/log.h"

namespace game {

void LocalSettingsManager::Clear() {
    LogInfo("All prefs deleted");
    StoredSettings::Get().DeleteAll();
}

// A date is one 64-bit number: ticks in the low 62 bits, the kind of time in the top two. A local time is kept as
// the same instant in UTC with kind 2, so that it survives a change of zone; its number is negative.
namespace {

constexpr int kindShift = 62;
constexpr int64_t ticksMask = (int64_t{1} << kindShift) - 1;

} // namespace

int64_t LocalSettingsManager::DateToNumber(DateTime date) {
    const DateTimeKind kind = date.Kind();
    const int64_t ticks = kind == DateTimeKind::Local ? date.ToUtc().Ticks() : date.Ticks();
    return static_cast<int64_t>(static_cast<uint64_t>(kind) << kindShift | static_cast<uint64_t>(ticks));
}

// Versions before the kind was kept wrote bare local ticks, which read as a time of no stated kind.
DateTime LocalSettingsManager::ReadDate(std::string_view text) {
    const std::optional<int64_t> number = ParseNumber<int64_t>(text);
    if (!number)
        throw Error("The stored date \"{}\" is not a number", text);
    const int64_t ticks = *number & ticksMask;
    switch (static_cast<uint64_t>(*number) >> kindShift) {
    case 0: return DateTime::FromTicks(ticks);
    case 1: return DateTime::FromTicks(ticks, DateTimeKind::Utc);
    default: return DateTime::FromTicks(ticks, DateTimeKind::Utc).ToLocal();
    }
}

} // namespace game
