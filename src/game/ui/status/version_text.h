#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Writes the game's version into the text on its node.
class VersionText final : public Component {
public:
    /// What whoever packaged the game wrote into "git_commit_id" among the baked files; empty without that.
    static std::string GetCommitID();

private:
    void Start() override;
};

} // namespace game
