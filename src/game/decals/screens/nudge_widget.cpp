/*
 * Lays the widget out as two rows, one that moves and one that turns and sizes, and ties each
 * button to a method that passes one fixed step to `onNudge`. The picture is changed by whoever
 * sets `onNudge`; while that is empty, a press does nothing.
 */
#include "game/decals/screens/nudge_widget.h"

#include "game/ui/kit/kit.h"

namespace game {

void UINudgeWidget::Layout(UINudgeWidget& widget) {
    using namespace kit;
    using Self = UINudgeWidget;
    // A press changes one thing and leaves the rest neutral: Turn left sends no move, 5 degrees
    // and a factor of 1.
    Build(widget, Column({
                      Row({
                              Label("Move").Grow(),
                              IconButton(Icon::ChevronLeft, "Move left").OnClick(&Self::MoveLeft),
                              IconButton(Icon::KeyboardArrowUp, "Move up").OnClick(&Self::MoveUp),
                              IconButton(Icon::KeyboardArrowDown, "Move down").OnClick(&Self::MoveDown),
                              IconButton(Icon::ChevronRight, "Move right").OnClick(&Self::MoveRight),
                          })
                          .Gap(space::tight),
                      Row({
                              Label("Turn and size").Grow(),
                              IconButton(Icon::RotateLeft, "Turn left").OnClick(&Self::TurnLeft),
                              IconButton(Icon::RotateRight, "Turn right").OnClick(&Self::TurnRight),
                              IconButton(Icon::ZoomOut, "Smaller").OnClick(&Self::Shrink),
                              IconButton(Icon::ZoomIn, "Bigger").OnClick(&Self::Grow),
                          })
                          .Gap(space::tight),
                  }));
}

} // namespace game
