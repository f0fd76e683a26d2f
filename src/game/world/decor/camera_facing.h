#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

/// Keeps text readable from the main camera.
class TextOverObjectLookOnCamera final : public Component {
public:
    Ref<Camera> cameraToLookAt;

private:
    void Start() override { cameraToLookAt = Camera::Main(); }
    void LateUpdate() override;
};

/// Swings round, staying upright, to face the main camera.
class RotateObjectToCameraYAxis final : public Component {
    void Update() override;
};

/// Stays square to a camera.
class BillboardQuad final : public Component {
public:
    enum class Axis { up, down, left, right, forward, back };

    bool reverseFace = false;
    Axis axis = Axis::up;        ///< the camera's direction that its top points to
    Ref<Camera> referenceCamera; ///< the main one unless set

private:
    void Awake() override;
    void Update() override;
};

} // namespace game
