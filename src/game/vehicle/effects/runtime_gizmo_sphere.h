#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A coloured ball that marks a point, and shows through whatever is in front of it.
class RuntimeGizmoSphere {
public:
    /// For the next sphere that it creates.
    void SetSettings(Color color, float radius) {
        sphereColor = color;
        sphereRadius = radius;
    }
    void CreateInGame(Ref<Node> parent);
    void DestroyInGame();
    void SetActive(bool on);
    bool IsCreated() const { return static_cast<bool>(sphere); }
    void UpdatePosition(Vec3 position) { sphere->SetPosition(position); }
    Vec3 GetPosition() const { return sphere->Position(); }

private:
    float sphereRadius = 0.1f; ///< its scale, and so its diameter, in metres
    Color sphereColor = colors::white;
    Ref<Node> sphere;
};

} // namespace game
