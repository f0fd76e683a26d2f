#include "game/input/hints/ui_action_button_hint.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_group.h"
#include "game/core/registry/db.h"
#include "game/input/hub/main_input_manager.h"

namespace game {
namespace {

std::optional<std::string_view> GetControlSchemeForDevice(const InputDevice& device) {
    if (device.kind == DeviceKind::Keyboard || device.kind == DeviceKind::Mouse)
        return "Keyboard";
    if (device.kind == DeviceKind::Gamepad)
        return "Gamepad";
    return std::nullopt;
}

std::string_view PicturesOfGamepad(const InputDevice& pad) {
    const auto named = [&](std::string_view word) { return pad.name.find(word) != pad.name.npos; };
    if (named("Xbox") || named("XInput"))
        return "Xbox";
    return named("DualShock") || named("DualSense") || named("PS5") ? "PS5" : "Gamepad";
}

} // namespace

// Until the player touches a device, and for a touchscreen, there is no button to show. An action that the device
// has no button for, such as one that a pad reaches through a screen instead, hides its hint.
void UIActionButtonHint::UpdateButtonHint() const {
    if (!inputActionReference || !lastUsedDevice)
        return;
    const std::optional<std::string_view> scheme = GetControlSchemeForDevice(*lastUsedDevice);
    if (!scheme)
        return;

    UiGroup& shown = GetNode().GetOrAddComponent<UiGroup>();
    // A part of a composite that names no scheme serves every device.
    for (const InputBinding& binding : inputActionReference->Bindings())
        if (binding.InGroup(*scheme) || (binding.isPartOfComposite && binding.groups.empty())) {
            shown.alpha = 1;
            return UpdateButtonIcon(scheme == "Gamepad" ? PicturesOfGamepad(*lastUsedDevice) : *scheme,
                                    binding.Display().text);
        }
    // A binding of no scheme, such as a usage that every device has, still serves this one.
    const auto& bindings = inputActionReference->Bindings();
    const bool served = std::ranges::any_of(
        bindings, [](const InputBinding& binding) { return binding.groups.empty() && !binding.isComposite; });
    shown.alpha = served ? 1 : 0;
    if (served)
        LogWarning("{} has no binding for the {} of {}", inputActionReference->name, *scheme, lastUsedDevice->name);
}

void UIActionButtonHint::OnEnable() {
    if (!inputActionReference || !buttonImage)
        return LogWarning("A button hint is missing its action or its picture");

    lastUsedDevice = MainInputManager::ins->GetLastUsedDevice();
    Input::Get().onDeviceEvent.Subscribe(Bind(this, &UIActionButtonHint::OnDeviceEvent));
    inputActionReference->onBindingsChanged.Subscribe(Bind(this, &UIActionButtonHint::UpdateButtonHint));
    UpdateButtonHint();
}

void UIActionButtonHint::OnDisable() {
    Input::Get().onDeviceEvent.UnsubscribeAll(*this);
    if (inputActionReference)
        inputActionReference->onBindingsChanged.UnsubscribeAll(*this);
}

void UIActionButtonHint::OnDeviceEvent(const InputDevice& device) {
    if (std::exchange(lastUsedDevice, device).Find() != &device)
        UpdateButtonHint();
}

void UIActionButtonHint::UpdateButtonIcon(std::string_view scheme, std::string_view buttonName) const {
    if (const auto sprite = DB::Get<VisualControlsMappingDB>().GetSpriteForButton(scheme, buttonName))
        buttonImage->Show(sprite);
    else
        LogWarning("No picture of the button {} for the {}", buttonName, scheme);
}

} // namespace game
