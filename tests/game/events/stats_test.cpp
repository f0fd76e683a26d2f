/*
 * Checks the counters kept for players and vehicles, the requirements measured against them, and
 * the separate system of stats with modifiers. Requirements read counters from a provider and
 * yield a finished flag and an average percentage. A modifiable stat works out its value from a
 * base and its list of modifiers, in a base phase and then a total phase, and announces each
 * change of that list.
 */
#include "game/events/achievements/requirements.h"
#include "game/events/stats/modifiers/stat_collection.h"
#include "game/events/stats/stats_providers.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Requirements, EachCountsAsFarAsItsCounterHasCome) {
    using enum Stats::ID;
    // Counters are keyed by the numeric value of their ID, written as text. The negative key is
    // VehicleEventsWin, whose number is pinned in the next test.
    auto stats = FromJsonText<BaseStatsProvider>(R"({"stats": {"1714786590": 50, "-830358007": 20}})");
    const auto progress = [&](const RequirementsComposition<Stats::ID>& requirements) {
        const auto [isFinished, percent] = CalculateProgressStatusIsFinished(requirements, stats);
        return std::pair(isFinished, percent);
    };
    constexpr auto above = Activation::IS_GREATER_THAN;
    // Distance is at 50 of 100, so 50%. Wins are at 20 of 10, capped at 100%. The average is 75,
    // and one open requirement keeps the whole unfinished.
    EXPECT_EQ(progress({{VehicleDrivenDistance, above, 100}, {VehicleEventsWin, above, 10}}), std::pair(false, 75.0f));
    EXPECT_EQ(progress({{VehicleEventsWin, Activation::NOT_EQUALS_TO, 0}}), std::pair(true, 100.0f));
    // A counter absent from the data reads as 0, which is not greater than 0. The target of 0 must
    // not lead to a division by zero.
    EXPECT_EQ(progress({{PlayerGoldSpent, above, 0}}), std::pair(false, 0.0f));
    // An empty list counts as unfinished, not as trivially met.
    EXPECT_EQ(progress({}), std::pair(false, 0.0f));
}

TEST(Stats, LabelsComeFromContentAndSayWhoseCounterItIs) {
    using enum Stats::ID;
    const struct {
        Stats::ID stat;
        std::string_view label;
        bool isVehicle;
    } cases[] = {
        {VehicleDrivenDistance, "Vehicle.DrivenDistance", true},
        {VehicleEventsWin, "Vehicle.EventsWin", true}, // numbered below zero
        {PlayerPlayTime, "Player.PlayTime", false},
        {PlayerFastestTimeToSellVehicleOnAuction, "Player.FastestTimeToSellVehicleOnAuction", false},
    };
    for (const auto& [stat, label, isVehicle] : cases) {
        EXPECT_EQ(Stats::ResolveStat(stat).label, label);
        EXPECT_EQ(Stats::ResolveStat(stat).description, "");
        EXPECT_EQ(Stats::IsVehicleStat(stat), isVehicle) << label;
    }
    EXPECT_EQ(static_cast<int>(VehicleEventsWin), -830358007);
    // Two ways to meet an unknown ID: resolving it throws, while TryProvide returns an empty
    // result that the caller can test.
    EXPECT_THROW(Stats::ResolveStat(Stats::ID(12345)), Error);
    EXPECT_FALSE(StatsStaticDataProvider::Load().TryProvide(Stats::ID(12345)));
}

TEST(StatModifiers, ApplyToTheBaseFirstAndThenToTheTotal) {
    DefaultStats stats;
    stats.ConfigureStats();
    const auto health = stats.GetStat<StatModifiable>(StatType::Health);
    const auto doubling = std::make_shared<StatModifier>(StatType::Health, ModifierType::TotalValuePercent, 1);
    health->AddModifier(doubling);
    health->AddModifier(std::make_shared<StatModifier>(StatType::Health, ModifierType::BaseValueAdd, 30));
    // The base is 120: (120 + 30) * 2 = 300. Applied in the order of adding it would be 120 * 2 +
    // 30 = 270.
    EXPECT_EQ(health->Value(), 300);
    EXPECT_TRUE(health->RemoveModifier(doubling));
    EXPECT_EQ(health->Value(), 150);
}

TEST(StatModifiers, StackInTwoPhasesWhateverTheOrderTheyCameIn) {
    StatModifiable stat;
    stat.SetBaseValue(100);
    int changes = 0;
    // Adds 1 only if the announcement carries this very stat. Subscribing after SetBaseValue keeps
    // the base out of the count.
    stat.OnStatChanged.Subscribe([&](StatModifiable& changed) { changes += &changed == &stat; });
    const auto total = std::make_shared<StatModifier>(StatType::Health, ModifierType::TotalValuePercent, 1);
    stat.AddModifier(total); // a total-phase one first, and still applied last
    stat.AddModifier(std::make_shared<StatModifier>(StatType::Health, ModifierType::BaseValuePercent, 1));
    stat.AddModifier(std::make_shared<StatModifier>(StatType::Health, ModifierType::BaseValueAdd, 50));
    EXPECT_EQ(stat.Value(), 500); // 100, 200, 250, then doubled
    // The share that the modifiers add to the base: 500 - 100.
    EXPECT_EQ(stat.ModifierValue(), 400);
    EXPECT_EQ(changes, 3);

    EXPECT_FALSE(stat.RemoveModifier(std::make_shared<StatModifier>(StatType::Health)));
    EXPECT_EQ(changes, 3) << "nothing was removed, so nothing changed";
    // A modifier given no condition of its own applies unconditionally.
    EXPECT_TRUE(StatModifier(StatType::Health).ApplyCondition()());

    stat.ClearModifiers();
    EXPECT_EQ(stat.TotalValue(), 100);
}

TEST(StatModifiers, TheFirstStatOfATypeStays) {
    DefaultStats stats;
    stats.ConfigureStats();
    EXPECT_EQ(stats.GetStat(StatType::Health)->Value(), 120);
    EXPECT_EQ(stats.GetStat(StatType::Intelligence)->Value(), 60);
    // The caller gets a new stat with base 5, but the collection keeps handing out the one it
    // already had.
    const auto second = stats.CreateStat<StatModifiable>(StatType::Health, 5);
    EXPECT_EQ(second->BaseValue(), 5);
    EXPECT_EQ(stats.GetStat(StatType::Health)->Value(), 120);
    EXPECT_FALSE(stats.GetStat<StatModifiable>(StatType::Defense));
}

} // namespace
} // namespace game
