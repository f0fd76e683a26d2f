#pragma once

#include "engine/base/date_time.h"
#include "engine/math/color.h"
#include "game/core/records/ids.h"
#include "game/core/records/vehicles/trade_status.h"
#include "game/ui/formatting/unit_converter.h"
#include "wire/clubs/club_member.h"

namespace game {

using wire::ClubMemberRole;
enum class EngineFuel;
enum class EngineType;
enum class VehicleBrands;

/// Every value that a screen shows as text is written here, so that it reads the same everywhere.
namespace Formatters {

// Dates

std::string FormatDateTime(DateTime date); ///< 2024-05-01 13:45:07
std::string FormatDate(DateTime date);
std::string FormatTime(DateTime date);
std::string AchievementUnlockDate(DateTime date); ///< Wednesday, May 1, 2024 1:45 PM
std::string FormatBoughtTime(DateTime date);
std::string FormatTradeStartDate(DateTime date);
std::string FormatTradeEndDate(DateTime date);
std::string FormatGroupPublishedAt(DateTime date);
std::string FormatUtcDateAgo(DateTime dateTime);

// Lengths of time

/// The two largest units; empty when no time is left.
std::string TimeLeftString(TimeSpan timeSpan);
std::string TimeLeftString(float seconds);
std::string RaceTimeFormatHoursMinutesSeconds(float seconds);
std::string RaceTimeFormatHoursMinutesSecondsMiliseconds(float seconds); ///< with hundredths
std::string LeaderboardTimeFormatHoursMinutesSeconds(float seconds);     ///< with thousandths; hours only when needed
std::string FormatTimeMinutesSeconds(int minutes, int seconds);
std::string FormatTimeMinutesSeconds(float seconds);

// Numbers and money

/// With that many decimals. Unlike `printf`, it rounds halves away from zero.
std::string FormatFixed(double value, int decimals = 0);
std::string FormatGold(int64_t amount); ///< 1,234,567
std::string FormatMoney(int64_t amount);
std::string ConvertToKiloMegaFormat(int64_t number); ///< 1.5k, 150M
std::string FormatVehicleLikes(int count);
std::string FormatVehicleLikes(int likesCount, int likesCountDifference);
std::string FormatTradBidsCount(int count);
std::string FormatRoundedPercent(double percent);
std::string FormatPriceIncludeTax(int priceWithTax, int taxAmount);
std::string FormatCountLimit(int current, int limit);
std::string FormatInstallsCount(int count);
std::string Level(int level);
/// A name kept in lower case, as the player reads it: "close-ratio" is "Close-ratio".
std::string Capitalised(std::string_view name);
std::string RoundCount(int round);
std::string FormatRims(int id);
std::string FormatTires(int id);
std::string FormatVehicleSettingsValues(float kilograms, WeightUnit units);

// Ids, names and labels

std::string FormatUID(const UID& uid);
std::string FormatVIN(const VIN& vin);
std::string FormatTID(std::string_view tid);
std::string FormatVehicleName(const std::string& carID, const std::string& vehicleName);
std::string VehicleNameWithYear(std::string_view name, int year);
std::string FormatVehicleBaseFromVin(std::string_view baseName, Color color);
std::string FormatVehicleYear(int year, Color color);
std::string ColorToHex(Color color); ///< #RRGGBBAA
std::string AsLabel(std::string_view id);
std::string FormatAdditionalLight(std::string_view name);
std::string FormatDynamicAccessoryName(std::string_view name);
std::string FormatGroupName(const std::optional<std::string>& name);
std::string FormatVehicleReference(std::string_view name);
std::string VehicleBrand(VehicleBrands brand);
std::string ClubRole(ClubMemberRole role);
std::string FormatFuelType(EngineFuel fuel);
std::string FormatEngineType(EngineType type);
std::string FormatTradeStatus(TradeStatus status);
std::string FormatTradeStatus(CompletedReason reason);

} // namespace Formatters

} // namespace game
