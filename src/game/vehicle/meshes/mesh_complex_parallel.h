#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A load test: when it starts, a thousand copies of a model, each in its own bright colour, scattered through a
/// cube of 100 m.
class MeshComplexParallel : public Component {
public:
    static constexpr int copies = 1000;
    static constexpr float spread = 100; ///< m

    /// A thousand new colours of full saturation and at least half brightness.
    void FillArray();

    std::vector<Color> listColors;
    Ref<Node> templateForInstance; ///< with a renderer at its root

private:
    void Start() override;
};

} // namespace game
