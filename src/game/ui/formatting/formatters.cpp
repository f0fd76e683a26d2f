/*
 * Turns numbers, ids, names and enum values into the text that screens show. The functions keep no
 * state and depend only on their arguments, and the larger ones build on the smaller:
 * `FormatFixed` does the rounding for weights and shortened counts, `FormatGold` groups digits for
 * money and small counts, and `AsLabel` cleans up brand names. Enum values without a text of their
 * own give either an empty string or the name of the value, depending on the function.
 */
#include "game/ui/formatting/formatters.h"

#include "game/core/records/club_data.h"
#include "game/core/records/vehicles/engine_kinds.h"
#include "game/core/records/vehicles/shop_car_data.h"

namespace game {

namespace Formatters {

std::string FormatFixed(double value, int decimals) {
    // Rounds before formatting, because the formatter alone would print 2.5 without decimals as
    // "2"; here it becomes "3".
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals); // the sum turns -0 into 0
}

std::string FormatGold(int64_t amount) {
    std::string text = std::to_string(amount);
    // Walks from the end in steps of three. The bound is 1 for a negative amount, which keeps a
    // comma from following the minus sign: -123456 gets one at 4, then stops at 1 and reads
    // "-123,456".
    for (ptrdiff_t at = std::ssize(text) - 3; at > (amount < 0); at -= 3)
        text.insert(at, ",");
    return text;
}

std::string FormatMoney(int64_t amount) {
    return FormatGold(amount);
}

std::string ConvertToKiloMegaFormat(int64_t number) {
    struct Form {
        int64_t from;
        double unit;
        int decimals;
        char suffix;
    };
    // Must run from the largest to the smallest, as the first form whose `from` is reached is
    // used. Each unit has a decimal up to a hundred of it and none above, while billions always
    // have one.
    constexpr Form forms[] = {{1'000'000'000, 1e9, 1, 'B'},
                              {100'000'000, 1e6, 0, 'M'},
                              {1'000'000, 1e6, 1, 'M'},
                              {100'000, 1e3, 0, 'k'},
                              {1'000, 1e3, 1, 'k'}};
    for (const auto& [from, unit, decimals, suffix] : forms)
        if (number >= from)
            return ReplaceAll(FormatFixed(static_cast<double>(number) / unit, decimals), ".0", "") + suffix;
    // Anything below 1000, negative numbers included, is written in full.
    return FormatGold(number);
}

std::string FormatVehicleLikes(int count) {
    return std::to_string(count);
}

// No likes give no text, and when all of them are new only the difference is shown, as in "(+5)".
// Otherwise 1500 likes with 20 new ones read "1.5k(+20)", and a difference of zero or less is left
// out.
std::string FormatVehicleLikes(int likesCount, int likesCountDifference) {
    if (likesCount == 0)
        return "";
    const std::string added = fmt::format("(+{0})", likesCountDifference);
    if (likesCountDifference == likesCount)
        return added;
    return ConvertToKiloMegaFormat(likesCount) + (likesCountDifference > 0 ? added : "");
}

std::string FormatTradBidsCount(int count) {
    return std::to_string(count);
}

std::string FormatRoundedPercent(double percent) {
    return fmt::format("{0}%", RoundToInt(percent));
}

std::string FormatPriceIncludeTax(int priceWithTax, int taxAmount) {
    return fmt::format("{0} incl. Tax {1}", priceWithTax, taxAmount);
}

std::string FormatCountLimit(int current, int limit) {
    return fmt::format("{0}/{1}", current, limit);
}

std::string FormatInstallsCount(int count) {
    return fmt::format("INSTALLS: {0}", count);
}

std::string Level(int level) {
    return fmt::format("LEVEL {0}", level);
}

std::string Capitalised(std::string_view name) {
    std::string text(name);
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string RoundCount(int round) {
    return fmt::format("ROUND {0}", round);
}

std::string FormatRims(int id) {
    return fmt::format("Rim: {0}", id);
}

std::string FormatTires(int id) {
    return fmt::format("Tire: {0}", id);
}

// Takes kilograms whatever the unit shown, and converts only for pounds: 10 gives 22.0462 and so
// "22 lbs".
std::string FormatVehicleSettingsValues(float kilograms, WeightUnit units) {
    constexpr float poundsInKilogram = 2.20462f;
    switch (units) {
    case WeightUnit::Kilograms: return FormatFixed(kilograms) + " kg";
    case WeightUnit::Pounds: return FormatFixed(kilograms * poundsInKilogram) + " lbs";
    }
    // Reached only by a value outside the enum, which gets the number without a unit.
    return FormatFixed(kilograms);
}

std::string FormatUID(const UID& uid) {
    return fmt::format("UID#{0}", uid);
}

std::string FormatVIN(const VIN& vin) {
    return fmt::format("VIN#{0}", vin);
}

std::string FormatTID(std::string_view tid) {
    return fmt::format("TID#{}", tid);
}

// A vehicle without a name is shown by its id.
std::string FormatVehicleName(const std::string& carID, const std::string& vehicleName) {
    return vehicleName.empty() ? carID : vehicleName;
}

std::string VehicleNameWithYear(std::string_view name, int year) {
    return fmt::format("{0} ({1})", name, year);
}

// The colour tag closes after the label, so the name itself keeps the colour of the surrounding
// text.
std::string FormatVehicleBaseFromVin(std::string_view baseName, Color color) {
    return fmt::format(" <color={}>Base: </color> {}", ColorToHex(color), baseName);
}

std::string FormatVehicleYear(int year, Color color) {
    return fmt::format(" <color={0}>Year: </color> {1}", ColorToHex(color), year);
}

std::string ColorToHex(Color color) {
    return "#" + color.ToHex(true);
}

// A slash stands for a decimal point, so "gt-5/0" reads "gt 5.0".
std::string AsLabel(std::string_view id) {
    return ReplaceAll(ReplaceAll(ReplaceAll(id, "_", " "), "-", " "), "/", ".");
}

// Only the word is removed, not the hyphen after it, so "additional-fog-light" becomes " fog
// light" with a leading space.
std::string FormatAdditionalLight(std::string_view name) {
    return ReplaceAll(ReplaceAll(name, "additional", ""), "-", " ");
}

// Goes through `FormatAdditionalLight` first and then turns underscores into spaces as well.
std::string FormatDynamicAccessoryName(std::string_view name) {
    return ReplaceAll(FormatAdditionalLight(name), "_", " ");
}

// A missing name and an empty one are treated alike.
std::string FormatGroupName(const std::optional<std::string>& name) {
    return name && !name->empty() ? *name : "Unnamed Group";
}

std::string FormatVehicleReference(std::string_view name) {
    return fmt::format("On Vehicle: {}", name);
}

std::string VehicleBrand(VehicleBrands brand) {
    return AsLabel(EnumName(brand));
}

std::string ClubRole(ClubMemberRole role) {
    return fmt::format("Role: {0}", EnumName(role));
}

std::string FormatFuelType(EngineFuel fuel) {
    switch (fuel) {
    case EngineFuel::GASOLINE: return "Gasoline";
    case EngineFuel::DIESEL: return "Diesel";
    case EngineFuel::ELCTRICITY: return "Electric";
    default: return "";
    }
}

std::string FormatEngineType(EngineType type) {
    switch (type) {
    case EngineType::V: return "V";
    case EngineType::INLINE: return "InLine";
    case EngineType::ROTARY: return "Rotary";
    case EngineType::FLAT: return "Flat";
    case EngineType::ELECTRO: return "Electric";
    default: return "";
    }
}

// Statuses other than these two are shown by their enum name.
std::string FormatTradeStatus(TradeStatus status) {
    switch (status) {
    case TradeStatus::Closed: return "AUCTION COMPLETE";
    case TradeStatus::Cancelled: return "AUCTION CANCELED";
    default: return EnumName(status);
    }
}

std::string FormatTradeStatus(CompletedReason reason) {
    switch (reason) {
    case CompletedReason::Canceled: return "AUCTION CANCELED";
    case CompletedReason::NotSold: return "DID NOT SOLD";
    case CompletedReason::Sold: return "SOLD";
    default: return EnumName(reason);
    }
}

} // namespace Formatters

} // namespace game
