/*
 * Switches a truck's bed between held up and held down, and builds the button that does it. Toggle
 * flips isShowed, which decides both the arrow on view and the demonstration call made to the
 * controller.
 */
#include "game/vehicle/bed/screens/move_bed_up_and_down.h"

#include "game/ui/kit/kit.h"
#include "game/vehicle/bed/bed_dance_controller.h"

namespace game {

void MoveBedUpAndDown::Init(Ref<BedDanceController> controller) {
    bedController = controller;
    UpdateArrows();
}

void MoveBedUpAndDown::Toggle() {
    if (!bedController)
        return;
    isShowed = !isShowed;
    UpdateArrows();
    if (isShowed)
        bedController->StartDemonstration();
    else
        bedController->StopDemonstration();
}

void MoveBedUpAndDown::UpdateArrows() {
    arrow1->SetActive(bedController && !isShowed);
    arrow2->SetActive(bedController && isShowed);
}

kit::Element BedButton() {
    using namespace kit;
    return Element("BedButton").Do([](Node& node) {
        auto& button = node.AddComponent<MoveBedUpAndDown>();
        Clickable(Row({
                      Symbol(Icon::KeyboardDoubleArrowUp).Into(button.arrow1),
                      Symbol(Icon::KeyboardDoubleArrowDown).Into(button.arrow2),
                      Label("Bed"),
                  }))
            .OnClick(&MoveBedUpAndDown::Toggle)
            .BuildOn(node);
        // Must follow the row above, whose Into calls fill the two arrows that UpdateArrows
        // dereferences. It hides both until a controller is given.
        button.Init(nullptr);
    });
}

} // namespace game
