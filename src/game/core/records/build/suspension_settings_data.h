#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

enum class SuspensionJointType { NONE, ARM, ARM_2, ARM_3, ARM_4, SPRING, TRANSMISSION };

/// Where the player has put one kind of joint of the rear suspension.
struct SuspensionJointPosition {
    Vec3 position;
    SuspensionJointType type = SuspensionJointType::NONE;

    void SetWidth(float value) { position.x = value; }
    void SetHeight(float value) { position.y = value; }
    void SetLength(float value) { position.z = value; }

    void Describe(Fields& fields) {
        fields("position", position);
        fields("type", type);
    }
};

/// A build's suspension geometry and hydraulics.
struct SuspensionSettingsData {
    std::vector<SuspensionJointPosition> jointsPositions;

    // How far the hydraulics lift and drop
    float lftFrontUp = 0;
    float lftFrontDown = 0;
    float lftBackUp = 0;
    float lftBackDown = 0;

    // Travel, spring and damper, front and back
    float suspDistF = 0;
    float suspDistB = 0;
    float suspSpringF = 0;
    float suspSpringB = 0;
    float suspDampF = 0;
    float suspDampB = 0;

    // Where the wheels are, in metres from the car's origin: sideways, lengthways and upwards
    float wbBack = 0;
    float wbFront = 0;
    float wbLengthBack = 0;
    float wbLengthFront = 0;
    float wbHeightBack = 0;
    float wbHeightFront = 0;

    int steerAng = 22; ///< degrees at full lock
    int fwAdaptiveCamber = 5;
    float fSusSpd = 6;      ///< how fast the front lifts
    float bSusSpd = 1.27f;  ///< how fast the rear lifts
    float srngStfns = 2000; ///< spring stiffness

    void SetJointsWidth(SuspensionJointType type, float value) {
        SetJoints(type, &SuspensionJointPosition::SetWidth, value);
    }
    void SetJointsHeight(SuspensionJointType type, float value) {
        SetJoints(type, &SuspensionJointPosition::SetHeight, value);
    }
    void SetJointsLength(SuspensionJointType type, float value) {
        SetJoints(type, &SuspensionJointPosition::SetLength, value);
    }

    void Describe(Fields& fields) {
        fields("jointsPositions", jointsPositions);
        fields("lftFrontUp", lftFrontUp);
        fields("lftFrontDown", lftFrontDown);
        fields("lftBackUp", lftBackUp);
        fields("lftBackDown", lftBackDown);
        fields("suspDistF", suspDistF);
        fields("suspDistB", suspDistB);
        fields("suspSpringF", suspSpringF);
        fields("suspSpringB", suspSpringB);
        fields("suspDampF", suspDampF);
        fields("suspDampB", suspDampB);
        fields("wbBack", wbBack);
        fields("wbFront", wbFront);
        fields("wbLengthBack", wbLengthBack);
        fields("wbLengthFront", wbLengthFront);
        fields("wbHeightBack", wbHeightBack);
        fields("wbHeightFront", wbHeightFront);
        fields("steerAng", steerAng);
        fields("fwAdaptiveCamber", fwAdaptiveCamber);
        fields("fSusSpd", fSusSpd);
        fields("bSusSpd", bSusSpd);
        fields("srngStfns", srngStfns);
    }

private:
    void SetJoints(SuspensionJointType type, void (SuspensionJointPosition::*set)(float), float value) {
        for (SuspensionJointPosition& joint : jointsPositions)
            if (joint.type == type)
                (joint.*set)(value);
    }
};

} // namespace game
