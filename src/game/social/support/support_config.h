#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

/// Where the game's makers and their pages are found: `content/support.json`.
struct SupportConfig {
    std::string webSite; ///< without its scheme
    std::string supportMail;
    std::string helpPage;  ///< https
    std::string storePage; ///< where a new version of the game is downloaded
    std::string socialPicturesHost;

    /// Read once, and kept for the run.
    static const SupportConfig& Get();

    void Describe(Fields& fields) {
        fields("webSite", webSite);
        fields("supportMail", supportMail);
        fields("helpPage", helpPage);
        fields("storePage", storePage);
        fields("socialPicturesHost", socialPicturesHost);
    }
};

} // namespace game
