#pragma once

namespace game {

/// The pedals and the wheel, as a `CarController` reads them in each physics step.
class ICarControl {
public:
    virtual ~ICarControl() = default;

    virtual float Acceleration() const = 0; ///< 0 to 1
    virtual float BrakeReverse() const = 0; ///< 0 to 1
    virtual float Horizontal() const = 0;   ///< -1 is full left and 1 full right
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};

/// Controls that stay as they were last written.
struct VehicleInputAdapter : ICarControl {
    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brakeReverse; }
    float Horizontal() const override { return horizontal; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }

    bool isAutoHandBrake = false;
    bool handBrake = false;
    bool isControllable = false;
    float acceleration = 0;
    float brakeReverse = 0;
    float horizontal = 0;
    bool boost = false;
};

} // namespace game
