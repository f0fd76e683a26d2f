#pragma once

#include "engine/scene/node.h"

namespace engine {

class Camera;

/// An overlay camera that sees the screens' own space, so that a model under a row's node is drawn in that row, a
/// canvas unit to the metre. It draws the UI layer, unclipped; a `CameraSlot` says where among the screens.
class ModelCamera final : public Component {
public:
    /// A new root node with such a camera.
    static Camera& Create(int order = 0);

private:
    void OnEnable() override { FitScreen(); }
    void LateUpdate() override { FitScreen(); }
    void FitScreen();
};

} // namespace engine
