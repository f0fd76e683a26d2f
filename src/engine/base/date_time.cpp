#include "engine/base/date_time.h"

#include "engine/base/errors.h"

#include <atomic>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days yearOne = chrono::year(1) / 1 / 1;
constexpr TimeSpan unixEpoch = chrono::sys_days() - yearOne;
constexpr TimeSpan endOfTime = chrono::sys_days(chrono::year(10000) / 1 / 1) - yearOne;
constexpr int tickDigits = 7;

std::atomic<DateTime (*)()> replacedClock = nullptr;

/// How far the local zone is ahead of UTC at a moment in UTC.
TimeSpan ZoneOffset(DateTime utc) {
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return chrono::seconds(local.tm_gmtoff);
}

/// Takes pieces off the front of a text, and remembers whether any was not what was asked for.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Accept(char symbol) {
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found);
        return found;
    }
    void Expect(char symbol) { failed |= !Accept(symbol); }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    int Number(int leastDigits, int mostDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < mostDigits && AtDigit(); ++digits, rest.remove_prefix(1))
            value = value * 10 + (rest[0] - '0');
        failed |= digits < leastDigits;
        return value;
    }

    /// "hh:mm[:ss[.fraction]]"
    TimeSpan TimeOfDay() {
        const int hour = Number(2, 2);
        Expect(':');
        const int minute = Number(2, 2);
        const int second = Accept(':') ? Number(2, 2) : 0;
        failed |= hour > 23 || minute > 59 || second > 59;

        TimeSpan time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
        if (Accept('.')) {
            failed |= !AtDigit();
            for (int64_t place = TimeSpan::period::den / 10; AtDigit(); place /= 10)
                time += TimeSpan(Number(1, 1) * place);
        }
        return time;
    }

    /// "Z", "+hh[[:]mm]", "-hh[[:]mm]" or nothing
    TimeSpan Zone() {
        const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
        if (sign == 0) {
            Accept('Z');
            return {};
        }
        const int hours = Number(2, 2);
        const int minutes = Accept(':') || AtDigit() ? Number(2, 2) : 0;
        failed |= hours > 23 || minutes > 59;
        return sign * chrono::minutes(hours * 60 + minutes);
    }

    bool Finished() const { return !failed && rest.empty(); }
};

std::optional<TimeSpan> StartOfDay(int year, int month, int day) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (year < 1 || year > 9999 || month > 12 || day > 31 || !date.ok())
        return std::nullopt;
    return chrono::sys_days(date) - yearOne;
}

std::string Fraction(TimeSpan time, int digits) {
    const int64_t ticks = time.count() % TimeSpan::period::den;
    return digits > 0 ? fmt::format(".{:07}", ticks).substr(0, digits + 1) : "";
}

} // namespace

TimeSpan FromSeconds(double seconds) {
    return TimeSpan(std::llround(seconds * TimeSpan::period::den));
}

double ToSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

std::string FormatTimeSpan(TimeSpan span) {
    const TimeSpan length = chrono::abs(span);
    const auto days = chrono::floor<chrono::days>(length);
    const chrono::hh_mm_ss time(length - days);
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < TimeSpan() ? "-" : "",
                       days.count() ? fmt::format("{}.", days.count()) : "", time.hours().count(),
                       time.minutes().count(), time.seconds().count(),
                       Fraction(length, time.subseconds().count() ? tickDigits : 0));
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    Scanner scanner{text};
    const int sign = scanner.Accept('-') ? -1 : 1;
    TimeSpan length{};
    if (text.find('.') < text.find(':')) {
        length = chrono::days(scanner.Number(1, 7));
        scanner.Expect('.');
    }
    length += scanner.TimeOfDay();
    return scanner.Finished() ? std::optional(sign * length) : std::nullopt;
}

DateTime DateTime::FromCalendar(const Calendar& calendar) {
    const std::optional<TimeSpan> day = StartOfDay(calendar.year, calendar.month, calendar.day);
    if (!day)
        throw Error("There is no date {}-{}-{}", calendar.year, calendar.month, calendar.day);
    return DateTime() + *day + chrono::hours(calendar.hour) + chrono::minutes(calendar.minute) +
           chrono::seconds(calendar.second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    const int64_t limit = chrono::floor<chrono::seconds>(endOfTime).count();
    DateTime date = DateTime() + unixEpoch + chrono::seconds(std::clamp(seconds, -limit, limit));
    date.kind = DateTimeKind::Utc;
    return date;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    const int year = scanner.Number(4, 4);
    scanner.Expect('-');
    const int month = scanner.Number(2, 2);
    scanner.Expect('-');
    const std::optional<TimeSpan> day = StartOfDay(year, month, scanner.Number(2, 2));

    TimeSpan time{};
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time = scanner.TimeOfDay();
        time -= scanner.Zone();
    }
    if (!day || !scanner.Finished())
        return std::nullopt;
    return FromTicks((*day + time).count(), DateTimeKind::Utc);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime date = DateTime() + TimeSpan(ticks);
    date.kind = kind;
    return date;
}

DateTime DateTime::UtcNow() {
    DateTime now = replacedClock.load() ? replacedClock.load()()
                                        : DateTime() + unixEpoch +
                                              chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch());
    now.kind = DateTimeKind::Utc;
    return now;
}

void DateTime::SetClock(DateTime (*clock)()) {
    replacedClock = clock;
}

int64_t DateTime::UnixSeconds() const {
    return chrono::floor<chrono::seconds>(sinceYearOne - unixEpoch).count();
}

DateTime::Calendar DateTime::ToCalendar() const {
    const auto days = chrono::floor<chrono::days>(sinceYearOne);
    const chrono::year_month_day date = yearOne + days;
    const chrono::hh_mm_ss time(sinceYearOne - days);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DateTime DateTime::ToLocal() const {
    if (kind == DateTimeKind::Local)
        return *this;
    DateTime local = *this + ZoneOffset(*this);
    local.kind = DateTimeKind::Local;
    return local;
}

// The zone's offset is looked up at the moment that the local time would be if the offset were the one in force
// at its ticks read as UTC; that is right everywhere but in the hour that a change of clocks skips or repeats.
DateTime DateTime::ToUtc() const {
    if (kind == DateTimeKind::Utc)
        return *this;
    DateTime utc = *this - ZoneOffset(*this - ZoneOffset(*this));
    utc.kind = DateTimeKind::Utc;
    return utc;
}

std::string DateTime::ToIso() const {
    int digits = tickDigits;
    for (int64_t ticks = Ticks(); digits > 0 && ticks % 10 == 0; ticks /= 10)
        --digits;
    return ToIso(digits);
}

std::string DateTime::ToIso(int fractionDigits) const {
    const Calendar c = (kind == DateTimeKind::Local ? ToUtc() : *this).ToCalendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", c.year, c.month, c.day, c.hour, c.minute, c.second,
                       Fraction(sinceYearOne, fractionDigits));
}

// Stops at either end of the calendar: the default date is a common value, and zones would push it out.
DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moved = *this;
    moved.sinceYearOne = sinceYearOne + std::clamp(span, -sinceYearOne, endOfTime - TimeSpan(1) - sinceYearOne);
    return moved;
}

} // namespace engine
