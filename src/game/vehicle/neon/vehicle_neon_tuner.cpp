/*
 * Drives one material that all the neon projectors share, so that a single write recolours or dims
 * the whole glow. ChangeNeon gives them that material and then sets a steady colour, starts the
 * animation or stops it. While animated, FixedUpdate reads two independent fades, one for
 * brightness and one for colour, and sends each to its next stop when its time is over.
 */
#include "game/vehicle/neon/vehicle_neon_tuner.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr float steadyBrightness = 0.8f;
// The pulse dips below nothing, which keeps it dark for a while.
constexpr float pulseLow = -2;
constexpr float pulseHigh = 5;

} // namespace

void VehicleNeonTuner::ChangeNeon(CarNeonType type, std::vector<Color> neonColors, float pulsePeriod,
                                  float colorPeriod) {
    if (!HasNeon())
        return LogError("YOU SHOULD SETUP NEON LIGHTS ON CAR: Null Reference in LLights  component");
    neonType = type;
    colors = std::move(neonColors);
    intencity.duration = pulsePeriod;
    color.duration = colorPeriod;

    mat = neonProjectors[0]->material->Copy();
    // Every projector gets the same copy, so later writes go to mat alone and leave the material
    // it was copied from as it was.
    for (const Ref<Projector>& projector : neonProjectors)
        projector->material = mat;
    ShowProjectors(type != CarNeonType::NONE);

    if (type == CarNeonType::STATIC)
        SetStaticNeon();
    else if (IsAnimatedNeonType(type))
        InitializeAnimatedNeon();
    else
        StopAnimation();
}

bool VehicleNeonTuner::IsAnimatedNeonType(CarNeonType type) {
    return type > CarNeonType::STATIC && IsEnumerator(type);
}

void VehicleNeonTuner::SetStaticNeon() {
    StopAnimation();
    mat->brightness = steadyBrightness;
    if (!colors.empty())
        mat->color = colors[0];
}

void VehicleNeonTuner::InitializeAnimatedNeon() {
    mat->brightness = steadyBrightness; // and so it stays without a pulse
    ResetIntencityTime();
    ResetTime();
    // With no colours the animation must stay off, as GetNextColor reads an element of the list
    // without a check.
    isAnimated = !colors.empty();
}

void VehicleNeonTuner::SetActive(bool on) {
    isActive = on;
    LogInfo("Set active neon: {}", on ? "True" : "False");
    ShowProjectors(on && neonType != CarNeonType::NONE);
}

void VehicleNeonTuner::FixedUpdate() {
    if (!isAnimated)
        return;
    if (intencity.duration > 0) {
        // Clamped because the fade itself runs below zero: on the way from -2 to 5, the first 2/7
        // of the time is dark.
        mat->brightness = std::max(intencity.Value(), 0.0f);
        if (intencity.IsOver())
            intencity.HeadFor(intencity.next < 0 ? pulseHigh : pulseLow);
    }
    mat->color = color.Value();
    if (color.IsOver())
        color.HeadFor(GetNextColor());
}

void VehicleNeonTuner::ShowProjectors(bool on) {
    for (const Ref<Projector>& projector : neonProjectors)
        projector->GetNode().SetActive(on);
}

Color VehicleNeonTuner::GetNextColor() {
    // Wraps before the read, so a counter left over from a longer list is also brought back to 0.
    // Three colours from 0 give 1, 2, 0.
    if (++colorCounter >= colors.size())
        colorCounter = 0;
    return colors[colorCounter];
}

} // namespace game
