/*
 * Checks, from tables of inputs and expected texts, how numbers, units, times and dates are
 * written and how the censor masks words.
 */
#include "game/ui/formatting/censor.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/formatting/percents.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace Formatters;
using namespace std::chrono_literals;

TEST(Formatting, WritesValuesAsScreensShowThem) {
    const DateTime date = DateTime::Parse("2024-05-01T00:45:07Z").value();
    // Rounding differs between formatters: 1.25 billion goes up to 1.3B and 150.5 thousand to
    // 151k, yet 12.5 percent gives 12, and 5.996 seconds are cut to 05.99. Leaderboard times show
    // hours only when there are some. The date 24 and a half hours back leaves half an hour to
    // spare, so a slow run still reads 24 hours.
    const std::pair<std::string, const char*> cases[] = {
        {FormatMoney(-1234567), "-1,234,567"},
        {FormatGold(-123), "-123"},
        {ConvertToKiloMegaFormat(1'250'000'000), "1.3B"},
        {ConvertToKiloMegaFormat(150'500), "151k"},
        {ConvertToKiloMegaFormat(2000), "2k"},
        {FormatVehicleLikes(1500, 2), "1.5k(+2)"},
        {FormatVehicleLikes(3, 3), "(+3)"},
        {FormatRoundedPercent(12.5), "12%"},
        {FormatVehicleSettingsValues(2.5f, WeightUnit::Kilograms), "3 kg"},
        {UnitConverter::GetDistanceText(2500, UnitSystemType::METRIC), "2 km"},
        {UnitConverter::GetDistanceText(100, UnitSystemType::IMPERIAL), "109 yd"},
        {RaceTimeFormatHoursMinutesSecondsMiliseconds(5.996f), "00:00:05.99"},
        {LeaderboardTimeFormatHoursMinutesSeconds(75.25f), "01:15.250"},
        {LeaderboardTimeFormatHoursMinutesSeconds(3601.5f), "01:00:01.500"},
        {TimeLeftString(2h + 5min), " 2 Hours 5 Minutes "},
        {TimeLeftString(-3.0f), ""},
        {FormatUtcDateAgo(DateTime::UtcNow() - 24h - 30min), "24 hours ago"},
        {FormatDateTime(date), "2024-05-01 00:45:07"},
        {FormatBoughtTime(date), "Buy Date: Wednesday, May 1, 2024 12:45 AM"},
        {FormatTradeEndDate(DateTime()), "End Date: 1/1/0001 12:00:00 AM"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // 15 percent of 999 is 149.85, which leaves 849.15; the price comes out as 850.
    EXPECT_EQ(ShopCalculator::DiscountCost(15, 999), 850);
}

TEST(Censoring, SeesThroughDisguisesAndSparesGoodWords) {
    const Censor censor({"rust", "ржа"}, {"trust"});
    // Letter case, digits standing for letters, digits put between letters and reversed spelling
    // are all seen through. The mask is as long as the word, not the text: the six characters of
    // r2u2st become four stars.
    const std::pair<const char*, const char*> cases[] = {
        {"Room 42", "Room 42"},   {"RUSTy", "****y"},           {"ru57", "****"},     {"r2u2st", "****"},
        {"a tsur b", "a **** b"}, {"trust rust", "trust ****"}, {"РЖАвый", "***вый"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(censor.CensorText(text), expected);
}

TEST(Censoring, GetsThroughANameFullOfGoodWords) {
    // Words such as bass and cockpit hold a rude word inside, and must still come through the
    // loaded list unchanged.
    const std::string name = "assist bass brass chassis class coarse cockpit glass grass massive parse peacock swank";
    EXPECT_EQ(Censor::Load().CensorText(name), name);
}

} // namespace
} // namespace game
