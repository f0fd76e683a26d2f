/*
 * Browses the presets for engine, gearbox, nitro and wheel drive, fits the chosen one and lets the
 * engine be revved to try it. Show lists the presets of a part, ShowConfig displays one and makes
 * it the selection, and ApplySelectedConfig writes the selection to the build and then to the car.
 * The build is the record of what is fitted, and Fitted reads it back for the marks and the apply
 * button. Apart from that, the throttle button signals the dialog on each update, and the dialog's
 * own Update turns this into a test rpm.
 */
#include "game/tuning/screens/power_settings_dialog.h"

#include "engine/async/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/lists/scroll_panel.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/presets/horse_power_calculator.h"
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"

namespace game {
namespace {

const VehicleGearboxAndEngineConfigsDb& Presets() {
    return DB::Get<VehicleGearboxAndEngineConfigsDb>();
}

std::string Number(float value) {
    return fmt::format("{:.2f}", value);
}

} // namespace

// The match is exact, and whatever is neither "Front" nor "All" counts as rear drive, an empty or
// unknown id included.
AxisPosition WheelDriveOf(std::string_view id) {
    if (id == "Front")
        return AxisPosition::FRONT;
    if (id == "All")
        return AxisPosition::ALL;
    return AxisPosition::BACK;
}

void ParamNameAndValueWidget::Init(const std::string& name, const std::string& value, std::optional<float> share) {
    nameText->SetText(name);
    valueText->SetText(value);
    // A figure without a share has no scale to be measured on, so the bar goes together with its
    // parent. A share above 1 is cut to a full bar: 1.25 fills it just as 1 does.
    bar->GetNode().Parent()->SetActive(share.has_value());
    bar->fillAmount = Clamp01(share.value_or(0));
}

// The throttle stays on while the button is pressed or heldFor has time left. The countdown comes
// before the test, so the update that reaches zero already lets go: with 0.25 left and updates of
// 0.125, the first keeps the throttle on and the second releases it.
void ThrottleTestButton::Update() {
    heldFor = std::max(heldFor - Time::Delta(), 0.0f);
    if (!dialog)
        return;
    if (isPressed || heldFor > 0)
        dialog->ThrottleOn();
    else
        dialog->ThrottleOff();
}

// A disabled button gets no further updates, so the release has to be sent here; otherwise the
// dialog would stay at full throttle.
void ThrottleTestButton::OnDisable() {
    isPressed = false;
    heldFor = 0;
    if (dialog)
        dialog->ThrottleOff();
}

void PowerSettingsDialog::OnOpen() {
    rpm = 0;
    // Until it has this reference, the button's Update leaves the throttle alone.
    throttleButton->GetComponent<ThrottleTestButton>()->dialog = *this;
    ShowEngineSelect();
}

void PowerSettingsDialog::BackButtonActions() {
    // The engine may still be running from a test, and leaving the screen has to end it.
    ctx->CurrentVehicle->StopEngine();
    Close();
}

std::string PowerSettingsDialog::Fitted(Part part) const {
    const CarTuningData& build = *ctx->CurrentVehicleData->tuning;
    switch (part) {
    case Part::Engine: return build.enginePreset;
    case Part::Gearbox: return build.gearboxPreset;
    case Part::Nitro: return build.nitroPreset;
    case Part::WheelDrive:
        // The build keeps the driven axle, not a preset id, so the id is found by converting each
        // one in turn. The first match wins; with no match the result is empty and no row gets
        // marked.
        for (const std::string& id : Presets().GetWheelDrivePresetsList())
            if (WheelDriveOf(id) == build.wheelDrive)
                return id;
        return {};
    }
    return {};
}

void PowerSettingsDialog::Show(Part part) {
    shown = part;
    selectedConfig.reset();
    setSelectedButton->interactable = false;
    figuresContent->DestroyChildren();
    figuresTitle->SetText("");
    scrollContent->DestroyChildren();
    // The rows refer to the items just destroyed, so the two lists are emptied together.
    rows.clear();
    const auto add = [&](const std::string& id, const std::string& label) {
        UniversalScrollItem& item = scrollItemTemplate.Create(*scrollContent);
        item.SetData<std::string>(label, id, Bind(this, &PowerSettingsDialog::ShowConfig));
        // The plain label is kept beside the item, because MarkFitted rewrites the item's text
        // from it.
        rows.push_back({id, label, item});
    };
    const VehicleGearboxAndEngineConfigsDb& presets = Presets();
    switch (part) {
    case Part::Engine:
        for (const auto& engine : presets.GetEnginePresetsList())
            add(engine.ID(), engine.config.name);
        break;
    case Part::Gearbox:
        for (const auto& gearbox : presets.GetGearboxPresetsList())
            add(gearbox.ID(), gearbox.ID() == VehicleGearboxAndEngineConfigsDb::defaultID
                                  ? "Stock"
                                  : Formatters::Capitalised(gearbox.ID()));
        break;
    case Part::Nitro:
        for (const auto& nitro : presets.GetNitroPresetsList())
            add(nitro.ID(), nitro.config.nitroName.empty() ? nitro.ID() : nitro.config.nitroName);
        break;
    case Part::WheelDrive:
        for (const std::string& id : presets.GetWheelDrivePresetsList())
            add(id, id + " wheel drive");
        break;
    }
    MarkFitted();
    // Previews the fitted preset, which also selects it. The two lines after this undo the
    // selection, so there is nothing to apply until a row is chosen.
    ShowConfig(Fitted(part));
    selectedConfig.reset();
    setSelectedButton->interactable = false;
}

void PowerSettingsDialog::MarkFitted() const {
    const std::string fitted = Fitted(shown);
    // Each text is rebuilt from the plain label, so the suffix cannot pile up, and it leaves the
    // old row when another preset is fitted.
    for (const Row& row : rows)
        row.item->label->SetText(row.id == fitted ? row.label + " (fitted)" : row.label);
}

void PowerSettingsDialog::ShowConfig(const std::string& id) {
    figuresContent->DestroyChildren();
    const auto row = [&](const std::string& name, const std::string& value, std::optional<float> share = {}) {
        paramWidgetTemplate.Create(*figuresContent).Init(name, value, share);
    };
    const VehicleGearboxAndEngineConfigsDb& presets = Presets();
    // The id can come from the build and be absent from the list, so it is looked for before its
    // config is fetched. If it is absent, the figures stay empty and the selection does not
    // change.
    const auto has = [&](const auto& list) {
        return std::ranges::any_of(list, [&](const auto& preset) { return preset.ID() == id; });
    };
    switch (shown) {
    case Part::Engine: {
        if (!has(presets.GetEnginePresetsList()))
            return;
        const EngineConfig& engine = presets.GetEngineConfigByID(id).config;
        figuresTitle->SetText(engine.name);
        row("Engine", Formatters::FormatEngineType(engine.type));
        if (engine.type != EngineType::ELECTRO) {
            row("Fuel", Formatters::FormatFuelType(engine.fuel));
            row("Liters", fmt::format("{}", engine.liters));
            row("Cylinders", fmt::format("{}", engine.cylinders));
        }
        const int horsePower = RoundToInt(HorsePowerCalculator{engine.maxMotorTorque, engine.maxRPM}.CalculateHP());
        // The bars have fixed full scales: 12000 rpm, 2000 Nm and 2000 horse power. An engine with
        // 6000 rpm and 500 Nm fills half of the first and a quarter of the second.
        row("Max RPM", fmt::format("{}", RoundToInt(engine.maxRPM)), engine.maxRPM / 12000);
        row("Torque Nm", fmt::format("{}", RoundToInt(engine.maxMotorTorque)), engine.maxMotorTorque / 2000);
        // The divisor has to be a float because horsePower is an int: 300 gives 0.15, where a
        // whole-number division would give 0.
        row("Horse Power", fmt::format("{}", horsePower), horsePower / 2000.0f);
        break;
    }
    case Part::Gearbox: {
        if (!has(presets.GetGearboxPresetsList()))
            return;
        const GearboxConfig& gearbox = presets.GetGearboxConfigByID(id).config;
        figuresTitle->SetText(id == VehicleGearboxAndEngineConfigsDb::defaultID ? "Stock"
                                                                                : Formatters::Capitalised(id));
        row("Reverse Gear Ratio", Number(gearbox.reversGearRatio), gearbox.reversGearRatio / 5);
        row("Main Gear Ratio", Number(gearbox.mainRatio), gearbox.mainRatio / 5);
        // Gears are counted from 1 on screen and from 0 in the list. A ratio of 5 fills the bar,
        // so 2.5 fills half.
        for (size_t gear = 0; gear < gearbox.gearsRatio.size(); ++gear)
            row(fmt::format("Gear Ratio {}", gear + 1), Number(gearbox.gearsRatio[gear]), gearbox.gearsRatio[gear] / 5);
        break;
    }
    case Part::Nitro: {
        if (!has(presets.GetNitroPresetsList()))
            return;
        const NitroConfig& nitro = presets.GetNitroConfigByID(id).config;
        figuresTitle->SetText(nitro.nitroName.empty() ? id : nitro.nitroName);
        row("Nitro amount", Number(nitro.boostAmount));
        row("Nitro additional power", Number(nitro.boostAdditionalPower));
        row("Nitro recovery", Number(nitro.boostRecoveryCoefficient));
        break;
    }
    case Part::WheelDrive: figuresTitle->SetText(id + " wheel drive"); break;
    }
    selectedConfig = id;
    // The fitted preset can be looked at but not applied again.
    setSelectedButton->interactable = id != Fitted(shown);
}

void PowerSettingsDialog::ApplySelectedConfig() {
    if (!selectedConfig)
        return;
    switch (shown) {
    case Part::Engine:
        SetEngineToVehicle(*selectedConfig);
        // Runs after the new engine is fitted, so that the next test starts from a standstill and
        // not from the old engine's rpm.
        OnChangedEngine();
        break;
    case Part::Gearbox: SetGearboxToVehicle(*selectedConfig); break;
    case Part::Nitro: SetNitroToVehicle(*selectedConfig); break;
    case Part::WheelDrive: SetWheelDriveToVehicle(*selectedConfig); break;
    }
    // The marks are read from the build, so this has to follow the setters above.
    MarkFitted();
    setSelectedButton->interactable = false;
    // The apply button is spent: the selection goes on to trying what was fitted.
    if (const Ref<engine::Button> rev = throttleButton->GetComponent<engine::Button>())
        rev->Select();
}

void PowerSettingsDialog::SetEngineToVehicle(const std::string& id) {
    // The build is written first because the tuner fits whatever preset the build names; in the
    // other order the car would get the previous engine. The gearbox and the nitro depend on the
    // same order.
    ctx->CurrentVehicleData->tuning->enginePreset = id;
    ctx->CurrentVehicle->vehicleTuner->FitEngine(*ctx->CurrentVehicleData->tuning);
}

void PowerSettingsDialog::SetGearboxToVehicle(const std::string& id) {
    ctx->CurrentVehicleData->tuning->gearboxPreset = id;
    ctx->CurrentVehicle->vehicleTuner->FitGearbox(*ctx->CurrentVehicleData->tuning);
}

void PowerSettingsDialog::SetNitroToVehicle(const std::string& id) {
    ctx->CurrentVehicleData->tuning->nitroPreset = id;
    ctx->CurrentVehicle->vehicleTuner->FitNitro(*ctx->CurrentVehicleData->tuning);
}

void PowerSettingsDialog::SetWheelDriveToVehicle(const std::string& id) {
    // The build and the tuner both take the axle, so the id is converted once and is not stored.
    const AxisPosition drive = WheelDriveOf(id);
    ctx->CurrentVehicleData->tuning->wheelDrive = drive;
    ctx->CurrentVehicle->vehicleTuner->SetWheelDrive(drive);
}

void PowerSettingsDialog::ThrottleOn() {
    gasPedalPressing = true;
    ctx->CurrentVehicle->TestEngineThrottleOn();
}

void PowerSettingsDialog::OnChangedEngine() {
    ctx->CurrentVehicle->StopEngine();
    rpm = 0;
}

// The rpm moves by the speed times the frame's time: with a speed of 4000, a frame of 0.02 takes
// 1000 to 1080. The time is clamped to 1, so a long stall adds one full step at most.
void PowerSettingsDialog::Update() {
    if (!ctx || !ctx->CurrentVehicle)
        return;
    CarSettings& car = *ctx->CurrentVehicle;
    float target = rpm;
    if (gasPedalPressing) {
        // The last step up may overshoot the limit; the next update with the throttle on brings
        // the rpm back to it.
        if (rpm >= maxRpm) {
            rpm = maxRpm;
            return car.SetRpmToTestEngine(rpm);
        }
        target = rpm + accelerationSpeed;
    } else {
        // At or below idle the rpm is held, not raised, so after opening the screen or changing
        // the engine it stays at 0 until the throttle is pressed.
        if (rpm <= idle)
            return car.SetRpmToTestEngine(rpm);
        target = rpm - decelerationSpeed;
    }
    rpm = Lerp(rpm, target, Clamp01(Time::Delta()));
    car.SetRpmToTestEngine(rpm);
}

} // namespace game
