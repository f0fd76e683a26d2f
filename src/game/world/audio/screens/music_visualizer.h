#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

/// Bars that dance to the radio: each fills with the loudness of one band of pitches, the low ones on the left.
/// The bands widen as they go up, as hearing does, so that a bass line does not leave the high bars still.
class MusicVisualizerImage final : public Component {
public:
    static constexpr int spectrumSize = 512;

    static void Layout(MusicVisualizerImage& visualizer);

    /// The loudness of each of `bands.size()` bands, as the amplitude of one tone of the same power, each band lifted
    /// a little more than the one below it.
    static void BandAmplitudes(std::span<const float> spectrum, std::span<float> bands);
    /// How full a bar is for an amplitude, on a scale of decibels: 1 for `loudest` and up, 0 for 30 dB below.
    static float LevelOf(float amplitude, float loudest);

    std::vector<Ref<UiImage>> images;
    float fallPerSecond = 2.5f; ///< a bar rises at once, and sinks this fast
    /// The bars fill to the loudest band heard lately, so that quiet songs move them as much as loud ones. That
    /// reference sinks by this many decibels a second.
    float gainRecoveryPerSecond = 6;

private:
    void OnEnable() override;
    void Update() override;

    Ref<IMusicManager> musicManager;
    std::vector<float> spectrum = std::vector<float>(spectrumSize);
    std::vector<float> levels;
    float loudest = 0;
};

} // namespace game
