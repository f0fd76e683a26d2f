/*
 * Deletes one folder of the data folder, and refuses a name that is not plain, since `remove_all`
 * takes everything beneath it.
 */
#include "game/core/storage/chache_images_cleaner.h"

#include "engine/platform/application.h"
#include "game/prelude.h"

namespace game {

void ChacheImagesCleaner::CleanFolder(std::string_view folderName) {
    const Path folder = Application::Get().DataFolder() / folderName;
    if (!IsPlainFileName(folderName) || !is_directory(folder))
        throw Error("There is no folder {}", folder.string());
    remove_all(folder);
}

} // namespace game
