#pragma once

#include <string_view>

namespace game {

/// The folder in the data folder where pictures of cars are cached.
inline constexpr std::string_view carIconsFolder = "CarIcons";

struct ChacheImagesCleaner {
    static void CleanCarIconsFolder() { CleanFolder(carIconsFolder); }
    /// Deletes a folder of the data folder with all in it; an error when there is none.
    static void CleanFolder(std::string_view folderName);
};

} // namespace game
