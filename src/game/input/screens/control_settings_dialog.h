#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class InputStateMashine;

/// Chooses what the car is steered with, and leads to the bindings and the layout editor.
/// Every change is stored and takes effect at once.
class ControlSettingsDialog final : public AsPopUp<BaseDialog> {
public:
    void OnOpen(std::shared_ptr<InputStateMashine> machine);

    /// By the number of a `SteeringType`.
    void ChooseSteering(int steeringType);
    void OnChangeSensitivityAccelerometer(float value);
    void OpenInputSettings();
    void OpenMoveControllsDialog();

    std::vector<Ref<Toggle>> steeringToggles; ///< in the order of `SteeringType`
    Ref<Slider> sliderSensetivityAccelerometer;

private:
    std::shared_ptr<InputStateMashine> inputStateMachine;
};

} // namespace game
