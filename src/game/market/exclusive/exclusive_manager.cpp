/*
 * Keeps one offer of a list current and moves on to the next when its stored end time has passed.
 * No timer runs here: the change happens inside GetDiff, so it waits until someone asks for the
 * time left. The position and the end time live in SettingsAssistant, and data is a copy of the
 * entry at that position.
 */
#include "game/market/exclusive/exclusive_manager.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "game/core/storage/settings_assistant.h"

namespace game {

void ExclusiveData::Describe(engine::Fields& fields) {
    fields("isEnabledExclusive", isEnabledExclusive);
    fields("carID", carID);
    fields("goldCost", goldCost);
    fields("moneyCost", moneyCost);
    fields("day", day);
    fields("month", month);
    fields("year", year);
    fields("hour", hour);
    fields("christmas", christmas);
}

void ExclusiveManager::Awake() {
    if (ins && ins.Find() != this)
        return GetNode().Destroy();
    ins = *this;
}

void ExclusiveManager::OnDestroy() {
    // A second instance is destroyed too, and must not clear the reference to the first.
    if (ins.Find() == this)
        ins = {};
}

void ExclusiveManager::Start() {
    data = Entry(SettingsAssistant::CurrentExclusiveNumber.Get());
}

const ExclusiveData& ExclusiveManager::Entry(int number) const {
    static const ExclusiveData none;
    if (exclusivesList.empty())
        return none;
    const int count = static_cast<int>(exclusivesList.size());
    // Wraps in both directions: with 3 entries, 4 gives 1 and -1 gives 2. The check for an empty
    // list above also keeps count from being zero here.
    return exclusivesList[static_cast<size_t>((number % count + count) % count)];
}

std::string ExclusiveManager::GetDiff() {
    const auto left = [] { return SettingsAssistant::ExclusiveEndTime.Get() - DateTime::LocalNow(); };
    TimeSpan remaining = left();
    if (remaining <= TimeSpan::zero()) {
        // The new day counts from now and not from the old end, so an absence of three days still
        // moves the list on by one entry.
        SettingsAssistant::ExclusiveEndTime.Set(DateTime::LocalNow() + std::chrono::days(1));
        remaining = left();
        ChangeExclusive();
    }
    // Whole seconds are split into days and a clock below 24 hours: 93784 seconds give "1 day(s)
    // 02:03:04".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(remaining, TimeSpan::zero()));
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::hh_mm_ss clock(seconds - days);
    if (days.count() >= 1)
        return fmt::format("{0} day(s) {1:02}:{2:02}:{3:02}", days.count(), clock.hours().count(),
                           clock.minutes().count(), clock.seconds().count());
    return fmt::format("{0:02}:{1:02}:{2:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void ExclusiveManager::ChangeExclusive() {
    int next = SettingsAssistant::CurrentExclusiveNumber.Get() + 1;
    // With 3 entries, 2 is followed by 0. A stored number beyond the list starts again at 0 as
    // well.
    if (next >= std::ssize(exclusivesList))
        next = 0;
    SettingsAssistant::CurrentExclusiveNumber.Set(next);
    data = Entry(next);
    NeedUpdateUI = true;
}

std::shared_ptr<Texture> ExclusiveManager::GetExclusiveBigSprite() const {
    return Assets::Load<Texture>(fmt::format("ExclusiveSprites/{0}_big", data.carID));
}

std::shared_ptr<Texture> ExclusiveManager::GetExclusiveSmallSprite() const {
    return Assets::Load<Texture>(fmt::format("ExclusiveSprites/{0}_small", data.carID));
}

void ExclusiveManager::InitTimer() {
    // A year of 0, the default, means that the offer names no date. GetDiff does not use this
    // value; it counts towards the stored ExclusiveEndTime.
    exclusiveEndDate =
        data.year > 0
            ? DateTime::FromCalendar({.year = data.year, .month = data.month, .day = data.day, .hour = data.hour})
            : DateTime();
}

} // namespace game
