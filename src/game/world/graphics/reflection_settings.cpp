/*
 * Sets up reflection probes from one stored quality number. Two components listen to the change
 * signal while they are enabled, and also update once on enabling: one governs the probe that
 * rides on the car, and switches it on and off, the other a probe of the scenery. Both go through
 * the same check of the stored number, but each has its own table of resolutions. The template
 * registered here builds the car's probe together with the component that governs it.
 */
#include "game/world/graphics/reflection_settings.h"

#include "engine/assets/templates.h"
#include "game/core/layers.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/vehicle/factory/car_resources.h"

namespace game {
namespace {

constexpr float reflectionProbeSize = 7; ///< metres; just the car

// The probe that rides on the player's car, which the car's resources take by its address.
const Template registration(RealtimeReflectionsProvider::address, [](Node& node) {
    // The probe is added first, so that the settings component can find it on the node.
    node.AddComponent<ReflectionProbe>().size = Vec3(reflectionProbeSize);
    node.AddComponent<DynamicReflectionsSettings>();
});

// Gives nothing for a number outside 0 to 4, so a result can index the five entries of the tables
// below: 4 gives Ultra, while 5 and -1 give nothing.
std::optional<ReflectionsQualityPreset> StoredQuality() {
    const int stored = SettingsAssistant::QualityRealtimeReflections.Get();
    if (stored < 0 || stored > static_cast<int>(ReflectionsQualityPreset::Ultra))
        return std::nullopt;
    return ReflectionsQualityPreset{stored};
}

} // namespace

void RealtimeReflectionsSettings::RealtimeReflectionsQuality(ReflectionProbe& probe) {
    using enum ReflectionsQualityPreset;
    const auto quality = StoredQuality();
    if (!quality)
        return;
    // One entry for each preset, in the order of the enum, so a change to either must be made in
    // both. Low takes 64, Normal 128, High and Ultra 256.
    constexpr int resolutions[] = {256, 64, 128, 256, 256};
    probe.resolution = resolutions[static_cast<int>(*quality)];
    probe.refresh = *quality == Disabled ? ReflectionProbe::Refresh::Once : ReflectionProbe::Refresh::EveryFrame;
}

void StaticReflectionsSettings::StaticReflectionsQuality(ReflectionProbe& probe) {
    const auto quality = StoredQuality();
    if (!quality)
        return;
    // The Disabled preset does not switch a scenery probe off but gives it 256; Low gives 128 and
    // Ultra 1024.
    constexpr int resolutions[] = {256, 128, 256, 512, 1024};
    probe.resolution = resolutions[static_cast<int>(*quality)];
    probe.refresh = ReflectionProbe::Refresh::Once;
}

void DynamicReflectionsSettings::OnEnable() {
    if (!reflectionProbe)
        reflectionProbe = GetNode().GetComponent<ReflectionProbe>();
    // The probe sits on the car, so the layers of the car, its wheels and the player are left out
    // to keep them from filling the reflections.
    reflectionProbe->cullingMask =
        LayerMask::All().Without(layers::player).Without(layers::car).Without(layers::wheel).Without(layers::playerUI);
    Signals::General.OnGraphicsSettingsChanged.Subscribe(Bind(this, &DynamicReflectionsSettings::UpdateSettings));
    UpdateSettings();
}

void DynamicReflectionsSettings::OnDisable() {
    Signals::General.OnGraphicsSettingsChanged.Unsubscribe(Bind(this, &DynamicReflectionsSettings::UpdateSettings));
}

void DynamicReflectionsSettings::UpdateSettings() {
    constexpr float nearest = 0.3f; // metres
    constexpr float farthest = 60;
    const bool on = SettingsAssistant::QualityRealtimeReflections.Get() > 0;
    reflectionProbe->SetEnabled(on);
    if (on)
        reflectionProbe->Render();
    reflectionProbe->nearClip = nearest;
    reflectionProbe->farClip = farthest;
    RealtimeReflectionsSettings::RealtimeReflectionsQuality(*reflectionProbe);
}

void StaticReflectionProbeSettings::GetReflectionProbe() {
    probe = GetNode().GetComponent<ReflectionProbe>();
}

void StaticReflectionProbeSettings::OnEnable() {
    if (!probe)
        GetReflectionProbe();
    Signals::General.OnGraphicsSettingsChanged.Subscribe(Bind(this, &StaticReflectionProbeSettings::OnChangeSettings));
    OnChangeSettings();
}

void StaticReflectionProbeSettings::OnDisable() {
    Signals::General.OnGraphicsSettingsChanged.Unsubscribe(
        Bind(this, &StaticReflectionProbeSettings::OnChangeSettings));
}

void StaticReflectionProbeSettings::OnChangeSettings() {
    StaticReflectionsSettings::StaticReflectionsQuality(*probe);
}

} // namespace game
