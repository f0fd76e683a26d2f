#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Something that the cameras can follow.
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;

    virtual Ref<Node> CameraTarget() const = 0;
};

} // namespace game
