#pragma once

#include "engine/input/actions/input_action.h"
#include "game/input/hints/button_image.h"

namespace game {

/// Shows the key or button of an action on the device that the player used last, and follows a change of device.
class UIActionButtonHint : public Component {
public:
    void UpdateButtonHint() const;

    Ref<InputAction> inputActionReference;
    Ref<ButtonImage> buttonImage;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeviceEvent(const InputDevice& device);
    void UpdateButtonIcon(std::string_view scheme, std::string_view buttonName) const;

    Ref<const InputDevice> lastUsedDevice;
};

} // namespace game
