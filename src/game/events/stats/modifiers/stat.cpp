#include "game/events/stats/modifiers/stat.h"

namespace game {

float StatModifier::Apply(float statValue) const {
    switch (type) {
    case ModifierType::BaseValueAdd:
    case ModifierType::TotalValueAdd: return statValue + value;
    case ModifierType::BaseValuePercent: return statValue + statValue * value;
    case ModifierType::TotalValuePercent: return statValue * (1 + value);
    }
    throw Error("There is no such kind of modifier");
}

void StatModifiable::AddModifier(std::shared_ptr<const StatModifier> modifier) {
    if (!modifier)
        return;
    modifiers.push_back(std::move(modifier));
    UpdateModifierValues();
}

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
    float total = baseValue;
    for (const bool totalPhase : {false, true})
        for (const auto& modifier : modifiers)
            if ((modifier->type >= ModifierType::TotalValueAdd) == totalPhase)
                total = modifier->Apply(total);
    modifierValue = total - baseValue;
    onStatChanged.Raise(*this);
}

} // namespace game
