/*
 * Lays out the photo dialog and registers that layout as its template. The controls go into
 * workPanel and the lone way back into finishPhotoPanel, and the dialog shows one of the two at a
 * time. "Leave" and "Back" run the same BackButtonActions, which tells them apart by the panel
 * that is active. The neon button is handed to the dialog too, so that opening can turn it off for
 * a car without neon.
 */
#include "game/garage/screens/photo_dialog.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/input/screens/elements/hint_elements.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game::kit {
namespace {

void Layout(PhotoDialog& dialog) {
    Hud(dialog, {
        Stack({
            Row({
                CarButton(Icon::Flare, UIInputButtonAction::NEON_LIGHTS).Size(size::control).With<UiGroup>()
                    .Into(dialog.neonLightsEnable),
                IconButton(Icon::VisibilityOff, "Hide").Styled(Emphasis::Overlay).OnClick(&PhotoDialog::HideUI),
                IconButton(Icon::Close, "Leave").Styled(Emphasis::Overlay).OnClick(&PhotoDialog::BackButtonActions),
            }).At(Anchor::TopRight),
            HopPanel().At(Anchor::BottomRight),
        }).Fill().Into(dialog.workPanel),
        // With all else hidden, the way back still answers to the pointer, not only to its key.
        Clickable(ActionHint("UI/Cancel", "Back").Padding(space::normal, space::tight))
            .Styled(Emphasis::Overlay)
            .Named("Back")
            .OnClick(&PhotoDialog::BackButtonActions)
            .Into(dialog.finishPhotoPanel)
            .At(Anchor::BottomRight),
    });
    // Given the dialog itself rather than workPanel, which HideUI switches off.
    AddTouchPad(dialog);
}

const DialogTemplate<PhotoDialog> registration(&Layout);

} // namespace
} // namespace game::kit
