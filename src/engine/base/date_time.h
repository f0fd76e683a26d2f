#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. Whole `std::chrono` durations convert to it by themselves.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

TimeSpan FromSeconds(double seconds);
double ToSeconds(TimeSpan span);
/// As "[-][days.]hh:mm:ss[.fffffff]".
std::string FormatTimeSpan(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

/// Whether a moment's ticks count in UTC, in the local zone, or in neither that anyone stated.
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

/// A moment between the years 1 and 9999, with the kind of clock its ticks were read on.
/// The default is the first moment of year 1, of no stated kind. Comparing looks at the ticks alone.
class DateTime {
public:
    struct Calendar {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;
    /// An error when there is no such date.
    static DateTime FromCalendar(const Calendar& calendar);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads ISO 8601: a date, then optionally a time, a fraction and a zone, which is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow().ToLocal(); }
    /// Replaces the source of `UtcNow` on every thread; null brings back the system's clock.
    static void SetClock(DateTime (*clock)());

    int64_t Ticks() const { return sinceYearOne.count(); }
    DateTimeKind Kind() const { return kind; }
    int64_t UnixSeconds() const;
    Calendar ToCalendar() const;
    /// A local moment stays as it is; any other counts as UTC.
    DateTime ToLocal() const;
    /// A UTC moment stays as it is; any other counts as local, in the zone in force now.
    DateTime ToUtc() const;

    /// As "2024-05-01T13:45:07Z", with as many digits of the fraction as it needs.
    std::string ToIso() const;
    /// The same with exactly 0 to 7 digits of the fraction, cut off and not rounded.
    std::string ToIso(int fractionDigits) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    bool operator==(const DateTime& other) const { return sinceYearOne == other.sinceYearOne; }
    auto operator<=>(const DateTime& other) const { return sinceYearOne <=> other.sinceYearOne; }

private:
    TimeSpan sinceYearOne{0};
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace engine
