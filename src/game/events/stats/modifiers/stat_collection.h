/*
 * Keeps a character's stats by type and sets up a default pair of them. DefaultStats fills itself
 * only when ConfigureStats is called, not on construction. Each default is made with its base
 * value first and its modifier second, because adding the modifier is what computes the total.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "game/events/stats/modifiers/stat.h"

namespace game {

/// At most one stat of each type.
class StatCollection {
public:
    virtual ~StatCollection() = default;
    virtual void ConfigureStats() = 0;

    /// The first one of a type stays.
    void AddStat(StatType type, std::shared_ptr<Stat> stat) {
        if (!Contains(type))
            stats[type] = std::move(stat);
    }

    template <std::derived_from<Stat> T>
    std::shared_ptr<T> CreateStat(StatType type, float baseValue) {
        const auto stat = std::make_shared<T>();
        stat->SetBaseValue(baseValue);
        AddStat(type, stat);
        // This is the new stat even when the type was already taken; in that case the collection
        // does not hold it.
        return stat;
    }

    /// Null when there is none, or it is no `T`.
    template <std::derived_from<Stat> T = Stat>
    std::shared_ptr<T> GetStat(StatType type) const {
        return std::dynamic_pointer_cast<T>(stats.ValueOr(type, nullptr));
    }

    auto GetAllStats() const { return stats | std::views::values; }
    bool Contains(StatType type) const { return stats.contains(type); }
    bool RemoveStat(StatType type) { return stats.erase(type); }
    void Clear() { stats.clear(); }

private:
    OrderedMap<StatType, std::shared_ptr<Stat>> stats;
};

class DefaultStats : public StatCollection {
public:
    void ConfigureStats() override {
        // Health totals 100 + 20 = 120.
        Create(100, {StatType::Health, ModifierType::BaseValueAdd, 20});
        // Intelligence totals 50 + 50 * 0.2 = 60.
        Create(50, {StatType::Intelligence, ModifierType::BaseValuePercent, 0.2f});
    }

private:
    void Create(float baseValue, const StatModifier& modifier) {
        CreateStat<StatModifiable>(modifier.Target(), baseValue)->AddModifier(std::make_shared<StatModifier>(modifier));
    }
};

} // namespace game
