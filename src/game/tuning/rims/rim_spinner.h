#pragma once

#include "engine/async/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node_tweens.h"
#include "game/prelude.h"

namespace game {

/// Rocks its node about x as the car moves.
class RimSpinner : public Component {
public:
    /// The car whose travel it follows.
    void SetRigidbody(Ref<Rigidbody> rigidbody) { carRigidbody = rigidbody; }

    float amplitude = 180; ///< degrees
    float frequency = 4;   ///< radians a second
    float smoothness = 1;

private:
    void Update() override {
        if (!carRigidbody)
            return;
        Node& node = GetNode();
        const Vec3 travel = Normalized(node.InverseTransformDirection(carRigidbody->Velocity()));
        const float lean = Degrees(std::asin(Clamp(glm::dot(travel, node.Forward()), -1, 1)));
        const float swing = amplitude * static_cast<float>(std::sin(Time::Now() * frequency));
        currentRotation = Lerp(currentRotation, lean + swing, smoothness * Time::Delta());
        node.SetLocalEulerAngles({currentRotation, node.LocalEulerAngles().y, node.LocalEulerAngles().z});
    }

    Ref<Rigidbody> carRigidbody;
    float currentRotation = 0;
};

/// Spins a node once a second, for ever.
class SpinerAnimation : public Component {
public:
    Ref<Node> animTransform;
    Vec3 spinAxis = axis::forward; ///< one of the node's own

private:
    void Update() override { animTransform->Rotate(spinAxis * 360.0f * Time::Delta()); }
};

} // namespace game
