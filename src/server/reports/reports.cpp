/*
 * Takes feedback and benchmark results as JSON and stores them as text. Both end in Keep, which
 * holds the limits on size and number, the latter counted over both kinds together. ReportFeedback
 * checks the ratings before that, so a bad one keeps the whole report out.
 */
#include "server/reports/reports.h"

namespace server {
namespace {

constexpr size_t largestReport = 64 << 10; // bytes
constexpr int lowestRating = -1;
constexpr int highestRating = 5;

// Fractions within the range pass too, such as 4.5.
bool IsRating(const Json& value) {
    return value.IsNumber() && value.AsNumber() >= lowestRating && value.AsNumber() <= highestRating;
}

void Keep(Call& call, std::string_view kind, const Json& report) {
    const std::string text = report.Dump();
    Require(report.IsObject() && text.size() <= largestReport);
    // Counts the last 24 hours, not a calendar day. With a limit of 10, the tenth report finds
    // nine and passes, and the eleventh is refused.
    Require(call.db.One<int>("SELECT count(*) FROM reports WHERE player = ? AND received_at > ?", call.player,
                             call.now - std::chrono::days(1)) < call.limits.reportsPerDay);
    call.db.Run("INSERT INTO reports VALUES (?, ?, ?, ?)", kind, call.player, call.now, text);
}

} // namespace

void ReportFeedback(Call& call, const Json& report) {
    // Ratings may come as an object of numbers by name or, below, as a list of objects with a
    // "value". A report with neither is accepted.
    if (const Json& ratings = report.At("ratings"); ratings.IsObject())
        for (const auto& [name, value] : ratings.AsObject())
            Require(IsRating(value));
    if (const Json& ratings = report.At("RatingsList"); ratings.IsArray())
        for (const Json& rating : ratings.AsArray())
            Require(IsRating(rating.At("value")));
    Keep(call, "feedback", report);
}

std::string ReportBenchmark(Call& call, const Json& report) {
    Keep(call, "benchmark", report);
    return "ok";
}

} // namespace server
