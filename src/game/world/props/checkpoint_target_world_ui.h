#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
class WorldText;
} // namespace engine

namespace game {

/// The sign that floats over a race's next goal: its label and how far the camera is from it, on a pole. It rises
/// and grows with distance, turns to the camera, and fades as the camera comes close. The race that makes it owns
/// it, under its own node.
class CheckpointTargetWorldUI final : public Component {
public:
    struct Range {
        float Min = 0;
        float Max = 0;
    };

    /// Faces `camera`, or the main camera when there is none.
    static CheckpointTargetWorldUI& Create(Node& parent, Ref<Node> camera);

    void SetPosition(Vec3 targetPos, std::string checkpointText);

    /// What a frame at `distance` metres from the camera shows, with the defaults.
    struct Appearance {
        float panelScale = 1;
        float heightAboveBase = 0; ///< the target of the floating part
        float alpha = 1;
        bool pointShown = true;
    };
    Appearance LookAt(float distance) const;

    Ref<Node> cameraTransform;
    Ref<Node> objectToLerp;
    Ref<WorldText> distanceText;
    Ref<WorldText> checkpointText;
    Ref<WorldText> pointImage; ///< the arrow under the label
    Ref<LineRenderer> lineRenderer;
    Range distanceRange{0, 123};
    Range heightRange{0, 15};
    float initialHeight = 4; ///< metres above the goal
    float lerpSpeed = 3;
    float rotationSpeed = 50;
    float alphaCanvasDistanceThreshold = 25;
    float distanceToHidePointAndLine = 35;
    float lerpMinSize = 0.2f;
    float lerpMaxSize = 1;
    float maxWidth = 0.25f;
    Color activeColorLineRenderer = Color::Rgb(0xf5b83d);
    Color hideColorLineRenderer = Color::Rgb(0xf5b83d, 0.25f);
    float currentDistance = 0;

private:
    void Update() override;
};

} // namespace game
