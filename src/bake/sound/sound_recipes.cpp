/*
 * Turns files of patches into mono Ogg sounds, one for each address, and each song file into one
 * stereo MP3 at the address that the song itself gives.
 */
#include "bake/job.h"
#include "bake/sound/song.h"
#include "engine/audio/sound_file.h"
#include "engine/base/json/content.h"

namespace bake {
namespace {

constexpr char instrumentsFile[] = "instruments.json";

/// A file of sounds maps each address to its patch.
void BakeSounds(const Path& file, Output& output) {
    for (const auto& [address, patch] : ReadContent<std::map<std::string, Patch>>(file))
        output.Add(address + ".ogg", EncodeSoundFile(Render(patch), 1, sampleRate, SoundFormat::Ogg));
}

void BakeSong(const Path& file, Output& output) {
    const auto song = ReadContent<Song>(file);
    // Instruments come from one file shared by all songs, which is why the music recipe names it
    // as well.
    const std::vector<float> stereo = Render(song, ReadContent<Instruments>(instrumentsFile));
    output.Add(song.address + ".mp3", EncodeSoundFile(stereo, 2, sampleRate, SoundFormat::Mp3));
}

const Recipe sounds([] { return JobPerFile("sounds", &BakeSounds); });
const Recipe music([] { return JobPerFile("music", &BakeSong, {instrumentsFile}); });

} // namespace
} // namespace bake
