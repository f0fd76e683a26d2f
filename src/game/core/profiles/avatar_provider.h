#pragma once

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "game/prelude.h"

namespace game {

struct AvatarProvider {
    /// Null unless it names a shipped picture, so the id may come from anyone. With no id it is the default one.
    static std::shared_ptr<Texture> Get(const std::string& avatarID) {
        return Assets::Load<Texture>("Avatars/" + (avatarID.empty() ? "0" : avatarID));
    }
};

} // namespace game
