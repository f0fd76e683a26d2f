#pragma once

#include "engine/ui/events/handlers.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace engine {
class Button;
}

namespace game {

class PowerSettingsDialog;
class UniversalScrollItem;

/// One figure of a preset: its name, its value, and how far along its range it lies when it has one.
class ParamNameAndValueWidget final : public Component {
public:
    static void Layout(ParamNameAndValueWidget& row);

    void Init(const std::string& name, const std::string& value, std::optional<float> share = std::nullopt);

    Ref<UiText> nameText;
    Ref<UiText> valueText;
    Ref<UiImage> bar;
};

/// Revs the engine for as long as it is held, and for a moment when it is pressed by key or button.
class ThrottleTestButton final : public Component, public PressHandler, public SubmitHandler {
public:
    static constexpr float burst = 1.5f; ///< seconds of throttle from a key

    Ref<PowerSettingsDialog> dialog;

private:
    void OnPointerDown(const PointerEvent&) override { isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnSubmit() override { heldFor = burst; }
    void Update() override;
    void OnDisable() override;

    bool isPressed = false;
    float heldFor = 0;
};

/// The engine, gearbox, nitro and driven wheels of the car in the studio, chosen from the presets, with a throttle to
/// hear the engine on the spot. A choice is written into the build and put on the car at once.
class PowerSettingsDialog final : public BaseTuningDialog {
public:
    enum class Part { Engine, Gearbox, Nitro, WheelDrive };

    void OnOpen();
    void BackButtonActions() override;

    void ShowEngineSelect() { Show(Part::Engine); }
    void ShowGearboxSelect() { Show(Part::Gearbox); }
    void ShowNitroSelect() { Show(Part::Nitro); }
    void ShowWheelsDriveSelect() { Show(Part::WheelDrive); }
    /// The figures of a preset that was clicked, which the apply button then fits.
    void ShowConfig(const std::string& id);
    void ApplySelectedConfig();

    void SetEngineToVehicle(const std::string& id);
    void SetGearboxToVehicle(const std::string& id);
    void SetNitroToVehicle(const std::string& id);
    void SetWheelDriveToVehicle(const std::string& id);
    void ThrottleOn();
    void ThrottleOff() { gasPedalPressing = false; }
    void OnChangedEngine();
    void ResetVehicle() { ctx->ResetVehicle(); }

    float Rpm() const { return rpm; }

    ItemTemplate<UniversalScrollItem> scrollItemTemplate;
    ItemTemplate<ParamNameAndValueWidget> paramWidgetTemplate;
    Ref<Node> scrollContent;
    Ref<Node> figuresContent;
    Ref<UiText> figuresTitle;
    Ref<engine::Button> setSelectedButton;
    Ref<Node> throttleButton;

    float maxRpm = 7000;
    float idle = 800;
    float accelerationSpeed = 1000;
    float decelerationSpeed = 500;

private:
    void Show(Part part);
    void Update() override;
    /// The id of the chosen preset of that part in the build.
    std::string Fitted(Part part) const;

    struct Row {
        std::string id;
        std::string label;
        Ref<UniversalScrollItem> item;
    };

    void MarkFitted() const;

    Part shown = Part::Engine;
    std::vector<Row> rows;
    std::optional<std::string> selectedConfig;
    bool gasPedalPressing = false;
    float rpm = 0;
};

/// What a wheel-drive preset's id means; any other gives rear-wheel drive.
AxisPosition WheelDriveOf(std::string_view id);

} // namespace game
