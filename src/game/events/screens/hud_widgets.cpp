/*
 * Holds two independent pieces of the race display: one follows the global show and hide signals
 * while it is enabled, the other writes a vehicle's speed as text. The speed widget stores the
 * unit's factor and label in Init and then reads the vehicle on each physics step; before Init, or
 * with a null provider, it leaves the text alone.
 */
#include "game/events/screens/hud_widgets.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/formatting/unit_converter.h"

namespace game {

void ShowOrHideWidgetBySignals::OnEnable() {
    Signals::General.OnShowUI.Subscribe(Bind(this, &ShowOrHideWidgetBySignals::Show));
    Signals::General.OnHideUI.Subscribe(Bind(this, &ShowOrHideWidgetBySignals::Hide));
}

void ShowOrHideWidgetBySignals::OnDisable() {
    Signals::General.OnShowUI.Unsubscribe(Bind(this, &ShowOrHideWidgetBySignals::Show));
    Signals::General.OnHideUI.Unsubscribe(Bind(this, &ShowOrHideWidgetBySignals::Hide));
}

void VehicleSpeedWidget::Init(std::shared_ptr<IVehicleSpeed> speedProvider) {
    initialized = true;
    vehicle = std::move(speedProvider);
    const auto unit =
        UnitConverter::GetSpeedUnitSettings(UnitSystemType{SettingsAssistant::UnitSystemMetricOrImperial.Get()});
    speedCoefficient = unit.coefficient;
    speedTypeText = unit.label;
}

std::string VehicleSpeedWidget::SpeedText(float metresPerSecond, float coefficient, std::string_view unit) {
    // The sign is dropped after rounding: -2.4 at a coefficient of 3.6 is -8.64, rounds to -9 and
    // shows as 9.
    return fmt::format("{0} {1}", std::abs(static_cast<int>(std::nearbyint(metresPerSecond * coefficient))), unit);
}

void VehicleSpeedWidget::FixedUpdate() {
    if (initialized && vehicle)
        speedText->SetText(SpeedText(vehicle->Speed(), speedCoefficient, speedTypeText));
}

} // namespace game
