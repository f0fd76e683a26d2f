#pragma once

#include "engine/base/system/files.h"

/// Where a program finds its files. All but the data folder are found from the program's own place.
namespace engine {

/// The folder with the project's programs.
Path ProgramFolder();
/// What designers edit: JSON and text.
Path ContentFolder();
/// What the bake made of the content. All build presets share it.
Path BakedFolder();
/// Where a program of that name keeps the user's state unless told otherwise.
Path DefaultDataFolder(std::string_view programName);
/// Where the user keeps music: $XDG_MUSIC_DIR, or else "Music" in the home folder. Empty without a home.
Path UserMusicFolder();

} // namespace engine
