/*
 * Routes presses from the on-screen bed keys to one truck's bed controller, and lays those keys
 * out. Each key carries the layer and move that BedPanel fixed for it and hands them to the
 * widget, which forwards them to the controller given to Init. PushedButton serves the time a key
 * is held, and PushButtonUp serves its release.
 */
#include "game/vehicle/bed/screens/bed_control_widget.h"

#include "engine/base/log.h"
#include "game/ui/kit/kit.h"

namespace game {

void BedControlWidget::Init(Ref<BedDanceController> danceController) {
    bedDanceController = danceController;
    // Init also accepts null, so the node's name is read only when there is a controller.
    LogInfo("BedDanceController - {}", danceController ? danceController->GetNode().name : "");
}

void BedControlWidget::PushedButton(BedControls button, BedMoves move) const {
    if (bedDanceController)
        bedDanceController->PushedButton(button, move);
}

void BedControlWidget::PushButtonUp(BedControls button, BedMoves move) const {
    if (bedDanceController)
        bedDanceController->PushButtonUp(button, move);
}

kit::Element BedPanel() {
    using namespace kit;
    const auto key = [](std::string name, Icon icon, BedControls layer, BedMoves move) {
        return IconButton(icon, std::move(name))
            .Styled(Emphasis::Overlay)
            .Unfocusable()
            .With<BedControlButton>([layer, move](BedControlButton& button) {
                button.buttonFunction = layer;
                button.move = move;
                // Reaching the bed through the widget lets a later Init change trucks without
                // touching the keys.
                button.bedControlWidget = OwnerOf<BedControlWidget>(button.GetNode());
            });
    };
    const auto layer = [&](int number) {
        // Works because LAYER_1 to LAYER_4 have the values 1 to 4 in BedControls, so layer(3)
        // gives LAYER_3. Renumbering them would make the keys work other layers than their labels
        // say.
        const auto which = static_cast<BedControls>(number);
        const std::string label = std::to_string(number);
        return Column({
                          key("Layer " + label + " up", Icon::KeyboardArrowUp, which, BedMoves::MOVE_UP),
                          Label(label).Centered(),
                          key("Layer " + label + " down", Icon::KeyboardArrowDown, which, BedMoves::MOVE_DOWN),
                      })
            .Gap(space::tight);
    };
    return Row({
                   key("Spin left", Icon::RotateLeft, BedControls::SPIN, BedMoves::MOVE_LEFT).AlignSelf(Align::Center),
                   layer(1),
                   layer(2),
                   layer(3),
                   layer(4),
                   key("Spin right", Icon::RotateRight, BedControls::SPIN, BedMoves::MOVE_RIGHT)
                       .AlignSelf(Align::Center),
               })
        .Named("BedPanel")
        .Gap(space::normal)
        .Padding(space::normal)
        .Background(color::panel)
        .With<BedControlWidget>();
}

} // namespace game
