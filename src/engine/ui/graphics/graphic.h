#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_part.h"

namespace engine {

/// Something to see in a rectangle. Its fields can be changed at any time; disabling it hides it alone.
class Graphic : public UiPart {
public:
    bool CatchesPointer() const override { return catchesPointer; }

    Color color = colors::white;
    Color tint = colors::white; ///< multiplies `color`; a control sets it to show its state
    bool catchesPointer = false;
};

} // namespace engine
