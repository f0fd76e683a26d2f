#pragma once

#include "engine/ui/graphics/painter.h"
#include "engine/ui/ui_part.h"
#include "game/prelude.h"

namespace game {

/// Fills its rectangle by calling a function: for things made of many shapes, which would be too many nodes.
class Artwork final : public UiPart {
public:
    using Drawing = std::function<void(Painter&, const Rect& area)>;

    Drawing drawing;
    bool catchesPointer = false;

private:
    void Paint(Painter& painter) override { drawing(painter, GetRect().LocalRect()); }
    bool CatchesPointer() const override { return catchesPointer; }
};

} // namespace game
