/*
 * Derives the program's own folders from the place of the running executable, whatever the current
 * directory, and the user's folders from environment variables.
 */
#include "engine/base/system/folders.h"

#include "engine/base/errors.h"

#include <cstdlib>

namespace engine {
namespace {

const Path& PresetFolder() {
    // Linux links this path to the running executable. From /p/out/debug/bin/tool, dropping the
    // file name and its folder leaves /p/out/debug, so BakedFolder gives /p/out/baked.
    static const Path folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return folder;
}

} // namespace

Path ProgramFolder() {
    return PresetFolder() / "bin";
}

Path ContentFolder() {
    // Resolves links, yet accepts a folder that does not exist, where canonical would throw.
    return std::filesystem::weakly_canonical(PresetFolder() / "content");
}

Path BakedFolder() {
    return PresetFolder().parent_path() / "baked";
}

Path DefaultDataFolder(std::string_view programName) {
    // An unset, empty or relative value falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && Path(dataHome).is_absolute())
        return Path(dataHome) / programName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".local/share" / programName;
    throw Error("There is no home folder to keep data in; name a folder with --data-dir");
}

Path UserMusicFolder() {
    if (const char* music = std::getenv("XDG_MUSIC_DIR"); music && Path(music).is_absolute())
        return music;
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / "Music";
    return {};
}

} // namespace engine
