#include "bake/sound/song.h"
#include "engine/audio/analysis.h"
#include "engine/base/json/content.h"
#include "support/matchers.h"

#include <set>

namespace bake {
namespace {

using namespace testing_support;

const Instruments instruments{{"flute", {.seconds = 4, .tones = {Tone()}}}};

Song Playing(const std::string& notes) {
    return {.tempo = 60, .lines = {{"tune", {"flute", notes}}}, .sections = {{2, {"tune"}}}};
}

TEST(Songs, PlayTheirNotesInTimeAndInTune) {
    const std::vector<float> stereo = Render(Playing("A4 - - - . . . . | Eb5 - - - . . . ."), instruments);
    const auto heardAt = [&](float seconds) {
        std::vector<float> left;
        for (size_t frame = seconds * sampleRate; left.size() < 8192; ++frame)
            left.push_back(stereo[2 * frame]);
        const std::vector<float> spectrum = Spectrum(left);
        const auto strongest = std::ranges::max_element(spectrum);
        return *strongest < 0.01f ? 0 : (strongest - spectrum.begin()) * sampleRate / 8192.0f;
    };
    EXPECT_NEAR(heardAt(0.5f), 440, 4);
    EXPECT_EQ(heardAt(1.5f), 0);
    EXPECT_NEAR(heardAt(6.5f), 622, 4);
}

TEST(Songs, AMistakeNamesItsLine) {
    EXPECT_THAT([] { Render(Playing("H4"), instruments); }, FailsWith("lines.tune: \"H4\" is not a note"));
    EXPECT_THAT([] { Render(Playing("C4 - -"), instruments); }, FailsWith("3 steps do not make whole bars"));
}

TEST(Patches, ALoopHasNoClickAtItsSeam) {
    const Signal signal = Render({.seconds = 0.5f, .loop = true, .tones = {{.pitch = Curve::Constant(100.4f)}}});
    EXPECT_NEAR(signal.back(), signal.front(), 0.02f);
}

// The dances find the beat by loudness alone.
TEST(Songs, OfTheGameAreLongEnoughToDanceToAndLoudOnlyOnTheirDrums) {
    constexpr float beatLevel = 0.22f;
    const auto band = ReadContent<Instruments>("instruments.json");
    const auto loudSteps = [&](const Song& song) {
        const std::vector<float> stereo = Render(song, band);
        const double samplesInStep = 2 * sampleRate * 15.0 / song.tempo;
        std::set<int> steps;
        for (size_t i = 0; i < stereo.size(); ++i) {
            if (std::abs(stereo[i]) > beatLevel)
                steps.insert(static_cast<int>(i / samplesInStep + 0.01));
        }
        return steps;
    };

    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "music")) {
        SCOPED_TRACE(file.path());
        auto song = ReadContent<Song>(file.path());
        float seconds = 0;
        for (const Song::Section& section : song.sections)
            seconds += section.bars * 4 * 60 / song.tempo;
        EXPECT_GE(seconds, 90);

        song.sections = {std::ranges::max(song.sections, {}, [](const auto& section) { return section.lines.size(); })};
        song.sections[0].bars = 4;
        Song drums = song;
        std::erase_if(drums.sections[0].lines,
                      [](const std::string& line) { return line != "kick" && line != "snare" && line != "clap"; });
        drums.peak /= 1.5f;
        EXPECT_EQ(loudSteps(song), loudSteps(drums));
    }
}

} // namespace
} // namespace bake
