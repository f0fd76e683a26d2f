#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/decals/projection/decals_db.h"

namespace game {

/// A decal's cell of its atlas, for a screen.
inline Sprite PictureOf(const DecalSprite& decal) {
    if (!decal.material || !decal.material->texture)
        return {};
    return {Sprite::Picture{decal.material->texture, decal.uv}};
}

} // namespace game
