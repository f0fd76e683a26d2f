#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class CarSettings;
class UIInputButtonTouchHandler;

/// The car alone in its studio, for a picture: the player can still hop and light it and turn the camera, and then
/// hide even those controls.
class PhotoDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    /// Closes at once when no car stands in the garage.
    void OnOpen();
    void BackButtonActions() override;

    void HideUI();
    void ShowUI();

    Ref<Node> workPanel;
    Ref<Node> finishPhotoPanel;
    Ref<UIInputButtonTouchHandler> neonLightsEnable;
    Ref<CarSettings> playerVehicle;
};

} // namespace game
