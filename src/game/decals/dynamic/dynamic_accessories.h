#pragma once

#include "engine/async/tween/tween.h"
#include "game/core/records/build/vehicle_dynamic_accessory_data.h"
#include "game/tuning/paint/material_settable.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CarController;
class IVehicleController;

/// An accessory that answers the engine. It rests until it is given a car's controllers.
/// Each kind is a template under `addressPrefix`.
class BaseDynamicAccessory : public Component, public IMaterialSettable {
public:
    static constexpr char addressPrefix[] = "DynamicAccessories/";

    void Init(const VehicleDynamicAccessoryData& record);
    /// Both must be given.
    void Init(Ref<IVehicleController> vehicleController, Ref<CarController> carController);
    /// Shows what it does, for one step.
    virtual void Preview() {}

    MaterialSlot MaterialType() const override { return materialType; }
    /// Nothing for one without a mesh to paint.
    void SetMaterial(const std::shared_ptr<Material>& material) override;
    void SetMaterialType(MaterialSlot slot) { materialType = slot; }
    bool IsPaintable() const { return static_cast<bool>(meshRenderer); }

    std::string id;
    MaterialSlot materialType = MaterialSlot::NONE;
    Ref<MeshRenderer> meshRenderer;

protected:
    virtual void OnInit() {}

    Ref<IVehicleController> vehicle;
    Ref<CarController> car;
};

class ExhaustDynamicAccessory : public BaseDynamicAccessory {
public:
    void Preview() override;

    Ref<ParticleSystem> exhaustParticles, backFireParticles, boostParticles;

private:
    void OnInit() override;
    void FixedUpdate() override;
    void Update() override;
    void OnBackFire();
    void OnStartEngine(float startEngineDellay);

    float crankingLeft = 0; ///< seconds
    float smokesFrom = 0;   ///< seconds before the engine catches
};

class NitroSprayDynamicAccessory : public BaseDynamicAccessory {
public:
    void Preview() override;

    Ref<ParticleSystem> particles;

private:
    void FixedUpdate() override;
};

/// Its flaps stand open under throttle.
class SuperCharger : public BaseDynamicAccessory {
public:
    Ref<Node> dumpers;
    Quat targetRotation = FromEuler({90, 0, 0});
    float animationDuration = 0.4f; ///< seconds

    void OpenDumpers();
    void CloseDumpers();

private:
    void OnInit() override;
    void FixedUpdate() override;
    /// From wherever a running turn has got to.
    void TurnDumpersTo(Quat rotation);

    Quat startRotation;
    Tween currentTween;
    bool isOpened = false;
};

} // namespace game
