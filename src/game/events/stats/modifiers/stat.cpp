/*
 * Works out how far modifiers shift a stat from its base value. Every change to the list
 * recomputes the sum from scratch and stores only the difference from the base, which TotalValue
 * adds back. OnStatChanged is raised last, so handlers already see the new value.
 */
#include "game/events/stats/modifiers/stat.h"

#include "engine/base/errors.h"

namespace game {

const IModifierStrategy& StatModifierStrategyProvider::GetStrategy(ModifierType type) {
    static const BaseValueAddStrategy baseValueAdd;
    static const BaseValuePercentStrategy baseValuePercent;
    static const TotalValueAddStrategy totalValueAdd;
    static const TotalValuePercentStrategy totalValuePercent;
    switch (type) {
    case ModifierType::BaseValueAdd: return baseValueAdd;
    case ModifierType::BaseValuePercent: return baseValuePercent;
    case ModifierType::TotalValueAdd: return totalValueAdd;
    case ModifierType::TotalValuePercent: return totalValuePercent;
    }
    throw Error("There is no such kind of modifier");
}

StatModifier::StatModifier(StatType statType, ModifierType type, float value, Condition applyCondition)
    : statType(statType),
      type(type),
      value(value),
      applyCondition(applyCondition ? std::move(applyCondition) : [] { return true; }),
      strategy(StatModifierStrategyProvider::GetStrategy(type)) {}

void StatModifiable::AddModifier(std::shared_ptr<const StatModifier> modifier) {
    if (!modifier)
        return;
    modifiers.push_back(std::move(modifier));
    UpdateModifierValues();
}

// Matches by pointer, not by content, and takes out one entry, so a modifier that was added twice
// still applies once.
bool StatModifiable::RemoveModifier(const std::shared_ptr<const StatModifier>& modifier) {
    const auto found = std::ranges::find(modifiers, modifier);
    if (found == modifiers.end())
        return false;
    modifiers.erase(found);
    UpdateModifierValues();
    return true;
}

void StatModifiable::ClearModifiers() {
    modifiers.clear();
    UpdateModifierValues();
}

void StatModifiable::UpdateModifierValues() {
    modifierValue = UpdateModifiers();
    OnStatChanged.Raise(*this);
}

// Each step works on the value reached so far, so order within a phase matters: on a base of 100,
// adding 20 and then a base percentage of 0.2 reaches 144 and returns 44, while the reverse order
// reaches 140 and returns 40. The phase test relies on both total kinds coming last in
// ModifierType.
float StatModifiable::UpdateModifiers() const {
    float total = BaseValue();
    for (const bool totalPhase : {false, true})
        for (const auto& modifier : modifiers)
            if ((modifier->Type() >= ModifierType::TotalValueAdd) == totalPhase)
                total = modifier->Strategy().Apply(total, modifier->Value());
    return total - BaseValue();
}

} // namespace game
