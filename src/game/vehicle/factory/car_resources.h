#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

class CarSettings;

/// The box around a car's body panels as it stands, in world space. Other parts (glass, the bed, add-ons) do not
/// count; a car without its first panel also takes in the world's origin.
struct VehicleCalculateBoundsStrategy {
    static Bounds Calculate(const CarSettings& vehicle);
};

/// What the body of every car is made of: slippery, so that a bumper that meets the road scrapes along it.
struct PhysicMaterialsProvider {
    /// Loaded anew each time; none when it was not baked.
    std::shared_ptr<const PhysicsMaterial> GetCarBody() const;
};

/// The probe that keeps the reflections of the player's own car up to date, above its roof.
struct RealtimeReflectionsProvider {
    static constexpr char address[] = "Reflections/PlayerVehicleReflectionRealtime";

    /// Builds one under `car`.
    Ref<Node> GetRealtimeReflection(Node& car) const;
};

} // namespace game
