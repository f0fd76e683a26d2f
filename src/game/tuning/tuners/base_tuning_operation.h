#pragma once

namespace game {

struct VehicleData;

/// One change to a car that can be taken back: a tuning step that owns both its way there and its way back, and can
/// tell whether a car carries it.
class BaseTuningOperation {
public:
    virtual ~BaseTuningOperation() = default;

    virtual void Apply(VehicleData& car) = 0;
    virtual void Revert(VehicleData& car) = 0;
    virtual bool HasChanged(const VehicleData& originalData, const VehicleData& currentData) const = 0;
};

} // namespace game
