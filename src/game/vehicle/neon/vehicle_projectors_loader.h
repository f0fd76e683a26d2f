#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"

namespace game {

enum class ProjectorType { NONE, NEON, SHADOW };

struct NeonPositions {
    Vec3 pos;
    Vec3 rotation;
    ProjectorType projectorType = ProjectorType::NONE;

    void Describe(Fields& fields);
};

/// Makes the neon and the soft shadow under a car, once.
class VehicleProjectorsLoader : public Component {
public:
    std::vector<NeonPositions> neonPositions;
    Ref<Node> projectorsContent;
    Ref<VehicleNeonTuner> neonTuner;

private:
    void Awake() override { SpawnProjectors(); }

    void SpawnProjectors();
};

} // namespace game
