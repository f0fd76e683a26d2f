/*
 * Builds the page for a visit, with a panel for the host's name and the loading state, and a
 * button that takes the same way out as the back action.
 */
#include "game/garage/screens/garage_visit_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game::kit {
namespace {

void Layout(GarageVisitDialog& dialog) {
    ScenePage(dialog, "Visiting", {
        Panel({
            Heading().Literal().Into(dialog.title),
            Row({Spinner(), Text("Opening the doors...")}).Into(dialog.loading),
            Text("Nothing stands here yet.").Into(dialog.emptyText),
        }).Width(size::sidebar).At(Anchor::TopLeft, {space::screenEdge, size::control * 2}),
        Row({
            Spacer(),
            Button("Back to my garage", Icon::Garage).Primary().Focused()
                .OnClick(&GarageVisitDialog::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

const DialogTemplate<GarageVisitDialog> registration(&Layout);
// The types must match the parameters of GarageVisitDialog::OnOpen in order: first the host's id,
// then the name for the title.
const OpenedByName<GarageVisitDialog, UID, std::string> byHost;

} // namespace
} // namespace game::kit
