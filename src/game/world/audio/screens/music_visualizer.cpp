#include "game/world/audio/screens/music_visualizer.h"

#include "engine/async/time.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/registry/registries.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

constexpr int barCount = 6;
constexpr float quietest = -30; ///< decibels below the loudest band that show as an empty bar
/// Songs grow quieter with pitch; each band up is lifted by this many decibels, so that the high bars move as much.
constexpr float tiltPerBand = 6;
constexpr float quietestReference = 0.002f; ///< so that silence is not raised to full bars

} // namespace

void MusicVisualizerImage::Layout(MusicVisualizerImage& visualizer) {
    using namespace kit;
    Elements bars;
    for (int i = 0; i < barCount; ++i)
        // Each level rises in a faint groove of its own, so that the bars read as such also while nothing plays.
        bars.push_back(Element("Bar", {Element("Level")
                                           .With<UiImage>([&visualizer](UiImage& image) {
                                               image.sprite = Sprite::Rounded(infinity);
                                               image.color = color::accent;
                                               image.type = ImageType::Filled;
                                               image.fillMethod = FillMethod::Vertical;
                                               image.fillAmount = 0;
                                               visualizer.images.push_back(image);
                                           })
                                           .Fill()})
                           .Background(color::text.WithAlpha(0.16f), infinity)
                           .Width(space::tight)
                           .Height(size::icon));
    Build(visualizer, Row(std::move(bars)).Gap(space::tight / 2).Height(size::icon));
}

void MusicVisualizerImage::BandAmplitudes(std::span<const float> spectrum, std::span<float> bands) {
    const auto count = static_cast<float>(spectrum.size());
    int from = 1; // the first bin holds only the offset of the wave
    for (size_t band = 0; band < bands.size(); ++band) {
        const float edge = std::pow(count, static_cast<float>(band + 1) / static_cast<float>(bands.size()));
        const int to = std::max(from + 1, std::min(static_cast<int>(edge), static_cast<int>(spectrum.size())));
        float power = 0;
        for (int bin = from; bin < to && bin < std::ssize(spectrum); ++bin)
            power += spectrum[bin] * spectrum[bin];
        bands[band] = std::sqrt(power) * std::pow(10.0f, tiltPerBand * static_cast<float>(band) / 20);
        from = to;
    }
}

float MusicVisualizerImage::LevelOf(float amplitude, float loudest) {
    if (!(amplitude > 0) || !(loudest > 0))
        return 0;
    return Clamp(1 - 20 * std::log10(amplitude / loudest) / quietest, 0.0f, 1.0f);
}

void MusicVisualizerImage::OnEnable() {
    musicManager = ManagerLocator::Get<IMusicManager>();
    levels.assign(images.size(), 0);
}

void MusicVisualizerImage::Update() {
    std::vector<float> heard(levels.size(), 0);
    if (musicManager->IsPlaying()) {
        musicManager->GetSpectrumData(spectrum);
        BandAmplitudes(spectrum, heard);
        const float recovery = std::pow(10.0f, -gainRecoveryPerSecond * Time::UnscaledDelta() / 20);
        loudest = std::max({std::ranges::max(heard), loudest * recovery, quietestReference});
        for (float& level : heard)
            level = LevelOf(level, loudest);
    }
    const float fall = fallPerSecond * Time::UnscaledDelta();
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i] = std::max(heard[i], levels[i] - fall);
        images[i]->fillAmount = levels[i];
    }
}

} // namespace game
