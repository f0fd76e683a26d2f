#include "bake/sound/song.h"
#include "engine/audio/analysis.h"
#include "support/matchers.h"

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

} // namespace
} // namespace bake
