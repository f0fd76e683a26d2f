/*
 * Writes the game version and the packaged commit id into the text on the same node when the
 * component starts.
 */
#include "game/ui/status/version_text.h"

#include "engine/base/system/folders.h"
#include "engine/base/text/text.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/config/version.h"

namespace game {

std::string VersionText::GetCommitID() {
    const Path file = BakedFolder() / "git_commit_id";
    // Trimmed, or a line break ending the file would reach the text.
    return exists(file) ? std::string(Trim(ReadTextFile(file))) : "";
}

void VersionText::Start() {
    GetNode().GetComponent<UiText>()->SetText(fmt::format("VERSION: {} {}", gameVersion, GetCommitID()));
}

} // namespace game
