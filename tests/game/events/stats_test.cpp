#include "game/events/achievements/requirements.h"
#include "game/events/stats/modifiers/stat_collection.h"
#include "game/events/stats/stats_providers.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Requirements, EachCountsAsFarAsItsCounterHasCome) {
    using enum Stats::ID;
    auto stats = FromJsonText<BaseStatsProvider>(R"({"stats": {"1714786590": 50, "-830358007": 20}})");
    const auto progress = [&](const RequirementsComposition<Stats::ID>& requirements) {
        const auto [isFinished, percent] = CalculateProgressStatusIsFinished(requirements, stats);
        return std::pair(isFinished, percent);
    };
    constexpr auto above = Activation::IS_GREATER_THAN;
    EXPECT_EQ(progress({{VehicleDrivenDistance, above, 100}, {VehicleEventsWin, above, 10}}), std::pair(false, 75.0f));
    EXPECT_EQ(progress({{VehicleEventsWin, Activation::NOT_EQUALS_TO, 0}}), std::pair(true, 100.0f));
    EXPECT_EQ(progress({{PlayerGoldSpent, above, 0}}), std::pair(false, 0.0f));
    EXPECT_EQ(progress({}), std::pair(false, 0.0f));
    EXPECT_EQ(Stats::Label(PlayerXpEarned), "Player.XpEarned");
}

TEST(StatModifiers, ApplyToTheBaseFirstAndThenToTheTotal) {
    DefaultStats stats;
    stats.ConfigureStats();
    const auto health = stats.GetStat<StatModifiable>(StatType::Health);
    const auto doubling = std::make_shared<StatModifier>(StatType::Health, ModifierType::TotalValuePercent, 1);
    health->AddModifier(doubling);
    health->AddModifier(std::make_shared<StatModifier>(StatType::Health, ModifierType::BaseValueAdd, 30));
    EXPECT_EQ(health->Value(), 300);
    EXPECT_TRUE(health->RemoveModifier(doubling));
    EXPECT_EQ(health->Value(), 150);
}

} // namespace
} // namespace game
