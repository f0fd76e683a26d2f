#pragma once

#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/kit/element.h"

namespace game {

class BedDanceController;

/// A button that raises and lowers a truck's bed. Its arrow shows which way the next press goes.
class MoveBedUpAndDown : public UIBaseElement {
public:
    /// Without a controller it shows no arrow and does nothing.
    void Init(Ref<BedDanceController> controller);
    void Toggle();

    Ref<Node> arrow1; ///< while the bed is down
    Ref<Node> arrow2; ///< while it is up

private:
    void UpdateArrows();

    Ref<BedDanceController> bedController;
    bool isShowed = false;
};

/// The button, for a layout.
kit::Element BedButton();

} // namespace game
