#pragma once

#include "engine/ui/graphics/painter.h"
#include "game/prelude.h"

/// The metal, rubber and chrome of the on-screen controls, lit from the top left.
namespace game::hardware {

/// For what is written on a plate.
inline constexpr Color engraving = Color::Rgb(0x1b1e26);

/// Brushed aluminium with a screw in each corner.
void PaintPlate(Painter& painter, const Rect& area);
/// A line cut into a plate, down the middle of the area.
void PaintGroove(Painter& painter, const Rect& area);
/// A chrome toggle switch; `thrown` is 1 for up, -1 for down and 0 at rest.
void PaintToggleSwitch(Painter& painter, const Rect& area, int thrown);
/// Red, in a chrome bezel.
void PaintPushButton(Painter& painter, const Rect& area, bool pressed);
/// The slot in which a slider runs, with a scale beside it.
void PaintSlot(Painter& painter, const Rect& area);
void PaintSliderKnob(Painter& painter, const Rect& area);
/// Ribbed rubber in a chrome frame. The bottom is left bare for an icon.
void PaintPedal(Painter& painter, const Rect& area, bool pressed);
void PaintSteeringWheel(Painter& painter, const Rect& area);

} // namespace game::hardware
