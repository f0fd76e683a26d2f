#pragma once

namespace game {

class ILevelCalculator {
public:
    virtual ~ILevelCalculator() = default;
    virtual int CalculateLevel(int experience) const = 0;
};

/// Every level takes as much experience as the one before. The first is 1.
class LinearLevelCalculator : public ILevelCalculator {
public:
    explicit LinearLevelCalculator(int experiencePerLevel) : experiencePerLevel(experiencePerLevel) {}

    int CalculateLevel(int experience) const override { return experience / experiencePerLevel + 1; }

private:
    int experiencePerLevel;
};

} // namespace game
