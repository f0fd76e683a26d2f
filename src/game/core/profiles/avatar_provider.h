#pragma once

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "game/prelude.h"

namespace game {

struct AvatarProvider {
    /// Null unless it names a shipped picture, so the id may come from anyone: one that is no plain name, which
    /// could lead out of the avatars, gives none. With no id it is the default one.
    static std::shared_ptr<Texture> Get(const std::string& avatarID) {
        if (avatarID.empty())
            return Assets::Load<Texture>("Avatars/0");
        return IsPlainFileName(avatarID) ? Assets::Load<Texture>("Avatars/" + avatarID) : nullptr;
    }
};

} // namespace game
