#pragma once

#include "engine/base/event.h"
#include "game/prelude.h"

namespace game {

enum class StatType { Health, Strength, Agility, Intelligence, Defense };

/// Percentages are fractions: 0.2 adds a fifth. Both kinds of base modifier apply before the total ones.
enum class ModifierType { BaseValueAdd, BaseValuePercent, TotalValueAdd, TotalValuePercent };

/// How one kind of modifier changes the value that has been reached so far.
class IModifierStrategy {
public:
    virtual ~IModifierStrategy() = default;
    virtual float Apply(float value, float modifierValue) const = 0;
};

class BaseValueAddStrategy final : public IModifierStrategy {
public:
    float Apply(float value, float modifierValue) const override { return value + modifierValue; }
};

class BaseValuePercentStrategy final : public IModifierStrategy {
public:
    float Apply(float value, float modifierValue) const override { return value + value * modifierValue; }
};

class TotalValueAddStrategy final : public IModifierStrategy {
public:
    float Apply(float value, float modifierValue) const override { return value + modifierValue; }
};

class TotalValuePercentStrategy final : public IModifierStrategy {
public:
    float Apply(float value, float modifierValue) const override { return value * (1 + modifierValue); }
};

/// One strategy for each kind of modifier, shared by every modifier of that kind.
class StatModifierStrategyProvider {
public:
    /// An error for a kind that has none.
    static const IModifierStrategy& GetStrategy(ModifierType type);
};

/// A number that describes a character. Unrelated to the server's counters.
class Stat {
public:
    virtual ~Stat() = default;
    virtual float Value() const { return baseValue; }
    float BaseValue() const { return baseValue; }
    /// A stat with modifiers takes the new base into account at its next `UpdateModifierValues`.
    void SetBaseValue(float value) { baseValue = value; }

private:
    float baseValue = 0;
};

/// A change to one stat, fixed once made.
class StatModifier {
public:
    using Condition = std::function<bool()>;

    /// Adds nothing.
    explicit StatModifier(StatType statType) : StatModifier(statType, ModifierType::BaseValueAdd, 0) {}
    /// Without a condition it always applies.
    StatModifier(StatType statType, ModifierType type, float value, Condition applyCondition = {});

    StatType Target() const { return statType; }
    ModifierType Type() const { return type; }
    float Value() const { return value; }
    const IModifierStrategy& Strategy() const { return strategy; }
    /// For its owner to ask; a stat does not.
    const Condition& ApplyCondition() const { return applyCondition; }

private:
    StatType statType;
    ModifierType type;
    float value;
    Condition applyCondition;
    const IModifierStrategy& strategy;
};

class IStatModifiable {
public:
    virtual ~IStatModifiable() = default;
    virtual float ModifierValue() const = 0;
    virtual void AddModifier(std::shared_ptr<const StatModifier> modifier) = 0;
    /// Says whether it was there.
    virtual bool RemoveModifier(const std::shared_ptr<const StatModifier>& modifier) = 0;
    virtual void ClearModifiers() = 0;
    /// Call after changing the base value.
    virtual void UpdateModifierValues() = 0;
};

/// A stat with modifiers stacked on it.
class StatModifiable : public Stat, public IStatModifiable {
public:
    float Value() const override { return TotalValue(); }
    float TotalValue() const { return BaseValue() + modifierValue; }
    float ModifierValue() const override { return modifierValue; }

    void AddModifier(std::shared_ptr<const StatModifier> modifier) override;
    bool RemoveModifier(const std::shared_ptr<const StatModifier>& modifier) override;
    void ClearModifiers() override;
    void UpdateModifierValues() override;

    Event<StatModifiable&> OnStatChanged;

private:
    /// What the modifiers add up to, in their two phases, each in the order in which they were added.
    float UpdateModifiers() const;

    std::vector<std::shared_ptr<const StatModifier>> modifiers;
    float modifierValue = 0;
};

} // namespace game
