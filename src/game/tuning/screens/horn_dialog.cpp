/*
 * Steps through the horns in a ring, plays each one reached and writes its name into the build at
 * once, so closing has nothing left to save. Opening loads the list, finds the fitted horn in it
 * and plays that without changing the build.
 */
#include "game/tuning/screens/horn_dialog.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/ui/formatting/formatters.h"
#include "game/vehicle/sound/vehicle_sounds_db.h"

namespace game {

void HornDialog::OnOpen() {
    audioSource = GetNode().AddChild("Horn").AddComponent<AudioSource>();
    audioSource->group = Audio::Get().Group("Master/SoundEffects");
    LoadSounds();
}

void HornDialog::LoadSounds() {
    hornSounds.clear();
    for (const auto& [name, clip] : DB::Get<VehicleSoundsDB>().horns)
        hornSounds.emplace_back(name, clip);
    if (hornSounds.empty())
        return LogError("Failed to load sound objects from Resources/HornSounds!");
    // Steps go on from the car's own horn, so the first one forward is the next one along.
    const std::string& fitted = ctx->CurrentVehicleData->tuning->soundHorn;
    const auto found = std::ranges::find(hornSounds, fitted, [](const auto& horn) { return horn.first; });
    // A fitted name that is not in the list counts as index 0; its name is still shown, but
    // nothing is played.
    currentSoundIndex = found == hornSounds.end() ? 0 : static_cast<int>(found - hornSounds.begin());
    SoundName->SetText(Formatters::Capitalised(fitted));
    if (found != hornSounds.end())
        audioSource->PlayOneShot(found->second);
}

void HornDialog::NextSound() {
    if (hornSounds.empty())
        return;
    // Stopped first, so that the last horn does not sound on under the next.
    audioSource->Stop();
    currentSoundIndex = (currentSoundIndex + 1) % std::ssize(hornSounds);
    PlayAndSelectSound();
}

void HornDialog::PreviousSound() {
    if (hornSounds.empty())
        return;
    audioSource->Stop();
    const int count = static_cast<int>(hornSounds.size());
    // Adding count before the step keeps the index from going negative: with 3 horns, back from 0
    // gives (0 + 3 - 1) % 3 = 2.
    currentSoundIndex = (currentSoundIndex + count - 1) % count;
    PlayAndSelectSound();
}

void HornDialog::PlayAndSelectSound() {
    if (hornSounds.empty())
        return;
    const auto& [name, clip] = hornSounds.at(currentSoundIndex);
    SoundName->SetText(Formatters::Capitalised(name));
    audioSource->PlayOneShot(clip);
    ctx->CurrentVehicleData->tuning->soundHorn = name;
}

void HornDialog::OnDialogClose() {
    LogInfo("Horn Dialog closed, chosed horn: {}", ctx->CurrentVehicleData->tuning->soundHorn);
    // With the list empty, a late step returns at its first check.
    hornSounds.clear();
    BaseTuningDialog::OnDialogClose();
}

} // namespace game
