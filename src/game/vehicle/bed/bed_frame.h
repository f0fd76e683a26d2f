#pragma once

#include "engine/async/tween/tween.h"
#include "game/vehicle/bed/bed_physics_affector.h"

namespace game {

class CarSettings;

enum class BedMoves { NONE, MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT };
enum class UpOrDown { NONE, UP, DOWN };
enum class FrameSide { NONE, LEFT, RIGHT, BACK, FRONT };

/// One tilting layer of a dancing bed. Its node has z up and y along the truck.
class BedFrame : public Component {
public:
    /// One frame of a held button.
    void MakeMove(BedMoves move);
    /// On the button's release: it runs on a little, and bounces.
    void Softening();
    // Towards those local angles, after a move up or down
    void SofteningUp(Quat endPos) { Settle(endPos); }
    void SofteningDown(Quat endPos) { Settle(endPos); }
    /// The angles that it is heading for; none when it has not moved or its side has no hinge.
    std::optional<Vec3> GetMotionVector() const;
    /// Takes its present pose for the one at rest.
    void GetDefaultRotation() { defaultRotation = GetNode().LocalEulerAngles(); }

    FrameSide sideMovePivot = FrameSide::NONE;
    float upAngle = 5;
    float downAngle = -20;
    float speedLifting = 3; ///< the rate, a second, at which it closes in
    float lateSofteningMultipler = 6;
    float softeningDuration = 0.03f; ///< seconds
    float magnitudeBorder = 5;
    Vec3 affectVector{0.5f, 0.5f, 0};
    Ref<BedPhysicsAffector> affector;
    Ref<CarSettings> car;

    bool remote = false; ///< it follows `targetRotation`
    Quat targetRotation; ///< what is sent to the other players
    bool canSpin = false;
    float velocity = 0; ///< degrees a second

private:
    void Awake() override { targetRotation = prevLocalRotation = GetNode().LocalRotation(); }
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Move(Quat goal);
    void Settle(Quat endPos);

    Vec3 defaultRotation;
    UpOrDown upDown = UpOrDown::NONE;
    Quat prevLocalRotation;
    Quat lateRotate; ///< a little further along the move
    Tween settling;
};

} // namespace game
