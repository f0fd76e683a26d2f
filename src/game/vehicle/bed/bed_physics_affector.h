#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Lets a moving bed rock its truck, and rattles its own node for a while afterwards.
class BedPhysicsAffector : public Component {
public:
    void AffectRigidbody(Vec3 velocity);
    void Shake() { shakeDuration = shakeMoveDuration; }

    Ref<Rigidbody> affectedBody;
    float forcePower = 12; ///< N m for each degree a second
    ForceMode mode = ForceMode::Force;
    float shakeAmount = 0.002f;  ///< metres
    float shakeMoveDuration = 2; ///< seconds
    float decreaseFactor = 4;

private:
    void Start() override { originalPos = GetNode().LocalPosition(); }
    void Update() override;

    Vec3 originalPos;
    float shakeDuration = 0;
};

} // namespace game
