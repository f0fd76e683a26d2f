/*
 * Writes dates and lengths of time as text. Dates go through `Strftime` for padded parts and
 * names, and through calendar fields where a number must not be padded. Lengths are cut down to
 * whole units rather than rounded, and the race and leaderboard forms share the minutes and
 * seconds function. Dates are written as they come, except that the publishing date of a group is
 * first converted to local time.
 */
#include "game/ui/formatting/formatters.h"

#include <fmt/chrono.h>

namespace game {

namespace Formatters {
namespace {

using namespace std::chrono_literals;

/// Names of days and months are English whatever the machine's locale.
std::string Strftime(std::string_view pattern, DateTime date) {
    // The inner call builds the format string, "%Y" becoming "{:%Y}". It exists only at run time,
    // so `fmt::runtime` has to skip the compile-time check.
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), fmt::gmtime(date.UnixSeconds()));
}

std::string ClockTime(DateTime date, bool withSeconds) {
    // Maps 0 to 12, 12 to 12 and 13 to 1, without a leading zero.
    return fmt::format("{}:{}", (date.ToCalendar().hour + 11) % 12 + 1,
                       Strftime(withSeconds ? "%M:%S %p" : "%M %p", date));
}

std::string ShortDateAndTime(DateTime date, bool withSeconds) {
    const DateTime::Calendar calendar = date.ToCalendar();
    return fmt::format("{}/{}/{:04} {}", calendar.month, calendar.day, calendar.year, ClockTime(date, withSeconds));
}

int Whole(float number) {
    // Truncated first, so that rounding has nothing left to round up: 59.9 gives 59.
    return RoundToInt(std::trunc(number));
}

template <class Unit>
int64_t Whole(TimeSpan span) {
    return std::chrono::duration_cast<Unit>(span).count();
}

} // namespace

std::string FormatDateTime(DateTime date) {
    return FormatDate(date) + " " + FormatTime(date);
}

std::string FormatDate(DateTime date) {
    return Strftime("%Y-%m-%d", date);
}

std::string FormatTime(DateTime date) {
    return Strftime("%H:%M:%S", date);
}

std::string AchievementUnlockDate(DateTime date) {
    // The day comes from the calendar because "%d" would write "01".
    return fmt::format("{} {}, {} {}", Strftime("%A, %B", date), date.ToCalendar().day, Strftime("%Y", date),
                       ClockTime(date, false));
}

std::string FormatBoughtTime(DateTime date) {
    return "Buy Date: " + AchievementUnlockDate(date);
}

std::string FormatTradeStartDate(DateTime date) {
    return "Start Date: " + ShortDateAndTime(date, true);
}

std::string FormatTradeEndDate(DateTime date) {
    return "End Date: " + ShortDateAndTime(date, true);
}

std::string FormatGroupPublishedAt(DateTime date) {
    // A default date marks a group that was never published.
    return date == DateTime() ? "not published" : ShortDateAndTime(date.ToLocal(), false);
}

// The limits rise, so each branch relies on those before it: 90 seconds fail the first and give "1
// minute ago". Hours run up to 25, so "yesterday" starts there and lasts until two full days.
std::string FormatUtcDateAgo(DateTime dateTime) {
    using namespace std::chrono;
    const TimeSpan age = DateTime::UtcNow() - dateTime;
    if (age < 1min)
        return fmt::format("{0} seconds ago", Whole<seconds>(age));
    if (age < 2min)
        return fmt::format("{0} minute ago", Whole<minutes>(age));
    if (age < 1h)
        return fmt::format("{0} minutes ago", Whole<minutes>(age));
    if (age < 2h)
        return fmt::format("{0} hour ago", Whole<hours>(age));
    if (age < 25h)
        return fmt::format("{0} hours ago", Whole<hours>(age));
    if (age < days(2))
        return "yesterday";
    return age < days(30) ? fmt::format("{0} days ago", Whole<days>(age)) : "a very long time ago...";
}

std::string TimeLeftString(TimeSpan timeSpan) {
    // Each smaller unit is the total modulo the next larger one: 93784 seconds are 1 day, 2 hours,
    // 3 minutes and 4 seconds, shown as "1 Days 2 Hours". Truncation and `%` keep the sign, so a
    // negative span passes no test and gives an empty text.
    const int64_t days = Whole<std::chrono::days>(timeSpan);
    const int64_t hours = Whole<std::chrono::hours>(timeSpan) % 24;
    const int64_t minutes = Whole<std::chrono::minutes>(timeSpan) % 60;
    const int64_t seconds = Whole<std::chrono::seconds>(timeSpan) % 60;
    if (days > 0)
        return fmt::format("{0} Days {1} Hours", days, hours);
    if (hours > 0)
        return fmt::format(" {0} Hours {1} Minutes ", hours, minutes);
    if (minutes > 0)
        return fmt::format("{0} Minutes {1} Seconds", minutes, seconds);
    return seconds > 0 ? fmt::format("{0} Seconds", seconds) : "";
}

std::string TimeLeftString(float seconds) {
    return TimeLeftString(FromSeconds(seconds));
}

// Hours are always written: 3725 seconds give "01:02:05".
std::string RaceTimeFormatHoursMinutesSeconds(float seconds) {
    const int whole = Whole(seconds);
    return fmt::format("{:02}:{}", whole / 3600, FormatTimeMinutesSeconds(whole % 3600 / 60, whole % 60));
}

std::string RaceTimeFormatHoursMinutesSecondsMiliseconds(float seconds) {
    const int hundredths = Whole(std::round((seconds - std::trunc(seconds)) * 100));
    // Capped because the seconds are truncated while the hundredths are rounded: 5.996 rounds to
    // 100 hundredths and is shown as 05.99, not with three digits.
    return fmt::format("{}.{:02}", RaceTimeFormatHoursMinutesSeconds(seconds), std::min(hundredths, 99));
}

std::string LeaderboardTimeFormatHoursMinutesSeconds(float seconds) {
    const std::string time =
        seconds < 3600 ? FormatTimeMinutesSeconds(seconds) : RaceTimeFormatHoursMinutesSeconds(seconds);
    // Truncated, so a fraction below one never reaches 1000 and needs no cap.
    return fmt::format("{}.{:03}", time, Whole((seconds - std::trunc(seconds)) * 1000));
}

std::string FormatTimeMinutesSeconds(int minutes, int seconds) {
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

// Minutes do not roll over into hours, so 3725 seconds give "62:05".
std::string FormatTimeMinutesSeconds(float seconds) {
    const float minutes = std::floor(seconds / 60);
    return FormatTimeMinutesSeconds(Whole(minutes), Whole(seconds - minutes * 60));
}

} // namespace Formatters

} // namespace game
