#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

/// Components that keep a model aimed at another, or stretched towards it, in every frame.

namespace game {

/// Sits on its target, at fixed angles under `startedParrent`.
class HeightLookAt : public Component {
public:
    Ref<Node> startedParrent;
    Ref<Node> target;
    Vec3 euler{-10, 0, 0};

private:
    void Update() override;
};

class LookAndScaleToPoint : public Component {
public:
    Ref<Node> targetPoint;
    float minScaleZ = 0;
    float maxScaleZ = 7.7f; ///< at `maxDistance`
    float maxDistance = 10;
    float yOffset = 0.02f; ///< it aims this far below the point

private:
    void Update() override;
};

/// A component that turns its node by one target.
class TargetFollower : public Component {
public:
    Ref<Node> target;
};

class LookAtForward : public TargetFollower {
    void Update() override { GetNode().LookAt(target->Position()); }
};

/// Points its up axis at the target.
class LookAtUp : public TargetFollower {
    void Update() override;
};

/// Looks at the target, and rolls with it.
class LookAtYRotation : public TargetFollower {
    void Update() override {
        if (target)
            GetNode().LookAt(target->Position(), target->Up());
    }
};

class CopyRotation : public TargetFollower {
    void Update() override { GetNode().SetRotation(target->Rotation()); }
};

/// Scales z by how far above or below the target is, or with `frameCalculation` by the square of its distance.
class ScaleSuspension : public TargetFollower {
public:
    bool scaleByZ = false;
    bool frameCalculation = false;
    float defaultScaleFactorY = 0;

private:
    void Update() override;
};

class StretchBoxBetweenPoints : public Component {
public:
    Ref<Node> targetA;
    Ref<Node> targetB;
    float size = 0; ///< across

private:
    void LateUpdate() override;
};

} // namespace game
