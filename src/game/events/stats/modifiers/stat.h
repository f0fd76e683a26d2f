#pragma once

#include "engine/base/event.h"
#include "game/prelude.h"

namespace game {

enum class StatType { Health, Strength, Agility, Intelligence, Defense };

/// Percentages are fractions: 0.2 adds a fifth. Both kinds of base modifier apply before the total ones.
enum class ModifierType { BaseValueAdd, BaseValuePercent, TotalValueAdd, TotalValuePercent };

/// A number that describes a character. Unrelated to the server's counters.
struct Stat {
    virtual ~Stat() = default;
    virtual float Value() const { return baseValue; }

    float baseValue = 0;
};

struct StatModifier {
    StatType statType{};
    ModifierType type = ModifierType::BaseValueAdd;
    float value = 0;
    std::function<bool()> applyCondition = [] { return true; }; ///< for its owner to ask; a stat does not

    float Apply(float statValue) const;
};

/// A stat with modifiers stacked on it.
class StatModifiable : public Stat {
public:
    float Value() const override { return baseValue + modifierValue; }
    float ModifierValue() const { return modifierValue; }

    void AddModifier(std::shared_ptr<const StatModifier> modifier);
    /// Says whether it was there.
    bool RemoveModifier(const std::shared_ptr<const StatModifier>& modifier);
    void ClearModifiers();
    /// Call after changing the base value.
    void UpdateModifierValues();

    Event<StatModifiable&> onStatChanged;

private:
    std::vector<std::shared_ptr<const StatModifier>> modifiers;
    float modifierValue = 0;
};

} // namespace game
