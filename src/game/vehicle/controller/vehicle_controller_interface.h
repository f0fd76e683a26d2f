#pragma once

#include "engine/base/ref.h"
#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VehicleSuspension;

class IVehicleSpeed {
public:
    virtual ~IVehicleSpeed() = default;

    /// In m/s; negative when rolling backwards.
    virtual float Speed() const = 0;
};

/// How input bridges, events and screens drive a car.
class IVehicleController : public IVehicleSpeed {
public:
    virtual float SteerInput() const = 0;
    virtual void SetSteerInput(float value) = 0;
    virtual float ThrottleInput() const = 0;
    /// Clamped to [0, 1].
    virtual void SetThrottleInput(float value) = 0;
    virtual float BrakeInput() const = 0;
    virtual void SetBrakeInput(float value) = 0;
    virtual bool IsEnabledHandbrake() const = 0;
    virtual void SetEnabledHandbrake(bool on) = 0;
    float HandbrakeInput() const { return IsEnabledHandbrake() ? 1 : 0; }
    void SetHandbrakeInput(float value) { SetEnabledHandbrake(value > 0); }
    virtual void SetAutoHandbrake(bool on) = 0;
    virtual bool Boost() const = 0;
    virtual void SetBoost(bool on) = 0;

    /// Anti-lock brakes and traction control together.
    virtual bool ESP() const = 0;
    virtual void SetESP(bool on) = 0;
    virtual int CurrentGear() const = 0;
    virtual void SetCurrentGear(int gear) = 0;
    /// Whether it is in reverse.
    bool RearDriveInput() const { return CurrentGear() < 0; }
    /// In m/s; 0 for no limit.
    virtual void SetMaxSpeedForward(float speed) = 0;

    virtual bool IsControllable() const = 0;
    virtual Ref<Rigidbody> GetRigidbody() const = 0;
    virtual Ref<VehicleSuspension> Suspension() const = 0;
    virtual void SetSuspension(Ref<VehicleSuspension> suspension) = 0;
    virtual void ResetVehicle() = 0;
};

} // namespace game
