#pragma once

#include "game/input/on_screen/buttons/held_control.h"
#include "game/ui/kit/element.h"
#include "game/vehicle/bed/bed_dance_controller.h"

namespace game {

/// Where the driving screen's bed buttons send their presses: the bed of the car on screen, if it dances.
class BedControlWidget final : public Component {
public:
    /// Without a controller the buttons do nothing.
    void Init(Ref<BedDanceController> danceController);
    void PushedButton(BedControls button, BedMoves move) const;
    void PushButtonUp(BedControls button, BedMoves move) const;

private:
    Ref<BedDanceController> bedDanceController;
};

/// Works one layer of the bed, or spins its top, for as long as it is held; the spin itself comes on the release.
class BedControlButton final : public HeldControl {
public:
    BedControls buttonFunction = BedControls::NONE;
    BedMoves move = BedMoves::NONE;
    Ref<BedControlWidget> bedControlWidget;

private:
    void WhileHeld() override { bedControlWidget->PushedButton(buttonFunction, move); }
    void OnRelease(Release) override { bedControlWidget->PushButtonUp(buttonFunction, move); }
};

/// The buttons of a dancing bed: each layer up and down, and the top spun either way. `Into` gives the widget.
kit::Element BedPanel();

} // namespace game
