/*
 * Makes picture sprites from textures, with a null texture giving the empty sprite instead of a
 * picture without one.
 */
#include "engine/ui/graphics/sprite.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace engine {

Sprite Sprite::Of(std::shared_ptr<Texture> texture, Insets border) {
    return texture ? Sprite{Picture{.texture = std::move(texture), .border = border}} : Sprite();
}

Sprite Sprite::Load(std::string_view address) {
    return Of(Assets::Load<Texture>(address));
}

Vec2 Sprite::PictureSize() const {
    const Picture* picture = std::get_if<Picture>(&content);
    // Mirrored uvs have a negative size, hence the `abs`.
    return picture ? glm::abs(Vec2(picture->texture->Size()) * picture->uv.Size()) : Vec2();
}

} // namespace engine
