#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

/// Lets overlay cameras draw over this rectangle and all below it, yet under whatever comes later: that is how a
/// dialog shows models in its rows while a pop-up can still cover them.
class CameraSlot final : public UiPart {
public:
    void PaintOver(Painter& painter) override;

    int upToOrder = 0;
};

} // namespace engine
