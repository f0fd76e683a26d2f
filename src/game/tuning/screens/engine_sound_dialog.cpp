/*
 * Lets the player pick an engine sound and hear it on a separate motor source that idles while the
 * screen is open. Opening builds the rows before it looks up the build's sound, since the lookup
 * goes through the rows. Choosing a row changes the preview's tone and writes the id into the
 * build at once. PushTrottle only starts a clock; Update then moves the rpm along the rev from
 * frame to frame.
 */
#include "game/tuning/screens/engine_sound_dialog.h"

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/audio/motor/motor_sound.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"

namespace game {

void EngineSoundItemView::Init(EngineSoundDialog& owner, std::string soundId, std::string name) {
    dialog = owner;
    id = std::move(soundId);
    idText->SetText(std::move(name));
    OnSelect(false);
}

void EngineSoundItemView::OnSelect(bool active) const {
    border->color = active ? theme::color::accent : colors::clear;
}

void EngineSoundItemView::Select() {
    if (dialog)
        dialog->SelectSound(id);
}

void EngineSoundDialog::OnOpen() {
    Node& preview = GetNode().AddChild("Preview");
    source = preview.AddComponent<MotorSound>(ToneOf(enginesOwn));
    source->group = Audio::Get().Group("Master/SoundEffects");
    source->spatialBlend = 0; // heard as the player sits before the screen
    source->State().running = true;
    source->State().rpm = idleRpm;
    source->State().maxRpm = maxRpm;
    SpawnAllSounds();
    SelectSoundFromSettings();
}

void EngineSoundDialog::SpawnAllSounds() {
    content->DestroyChildren();
    sounds.clear();
    const auto add = [&](const std::string& id, const std::string& name) {
        EngineSoundItemView& row = soundTemplate.Create(*content);
        row.Init(*this, id, name);
        sounds.emplace_back(row);
    };
    add(enginesOwn, "The engine's own");
    for (const EngineSoundPreset& preset : DB::Get<VehicleGearboxAndEngineConfigsDb>().engineSounds)
        add(preset.id, preset.id);
}

void EngineSoundDialog::SelectSoundFromSettings() {
    // Taken once on entry, before any choice overwrites the build's value, so that a reset can
    // return to it.
    defaultSound = ctx->CurrentVehicleData->tuning->soundEngine;
    ResetToDefaultSound();
}

void EngineSoundDialog::ResetToDefaultSound() {
    const auto found = std::ranges::find(sounds, defaultSound, [](const auto& row) { return row->id; });
    // A build that names no sound of the list keeps it, and nothing is chosen.
    if (found != sounds.end())
        SelectSound(defaultSound);
}

const MotorTone& EngineSoundDialog::ToneOf(const std::string& id) const {
    // The build's engine preset is read on each call, as the lookup needs the engine's config
    // besides the id.
    const auto& presets = DB::Get<VehicleGearboxAndEngineConfigsDb>();
    return presets.EngineTone(id, presets.GetEngineConfigByID(ctx->CurrentVehicleData->tuning->enginePreset));
}

void EngineSoundDialog::SelectSound(const std::string& id) {
    // A rev under way is dropped first, or Update would overwrite the idle rpm on the next frame.
    revving.reset();
    source->SetTone(ToneOf(id));
    source->State().rpm = idleRpm;
    ResetToDefaultButton->SetActive(defaultSound != id);
    MarkSound(id);
    ctx->CurrentVehicleData->tuning->soundEngine = id;
}

void EngineSoundDialog::MarkSound(const std::string& id) {
    if (id == currentId)
        return;
    for (const Ref<EngineSoundItemView>& row : sounds)
        row->OnSelect(row->id == id);
    currentId = id;
}

void EngineSoundDialog::PushTrottle() {
    // Starting from the present rpm avoids a jump when the player pushes again in mid-rev. The
    // clock at 0 still counts as running, because Update tests whether it is set, not its value.
    revFrom = source->State().rpm;
    revving = 0;
}

float EngineSoundDialog::PreviewRpm() const {
    return source->State().rpm;
}

void EngineSoundDialog::Update() {
    if (!revving || !source)
        return;
    // With the default times and a start at 800, the rpm is 3000 after 1 s, 5200 from 2 s to 4 s,
    // 3000 again at 4.5 s, and idle from 5 s on, when the clock is cleared.
    const float t = *revving += Time::Delta();
    MotorState& state = source->State();
    state.throttle = t < duration;
    if (t < duration)
        state.rpm = Lerp(revFrom, maxRpm, t / duration);
    else if (t < duration + hold)
        state.rpm = maxRpm;
    else if (t < duration + hold + fall)
        state.rpm = Lerp(maxRpm, idleRpm, (t - duration - hold) / fall);
    else {
        state.rpm = idleRpm;
        revving.reset();
    }
}

} // namespace game
