#pragma once

#include "engine/render/drawables/sprite_renderer.h"

namespace engine {

class Font;

/// Words in the world, such as a name over a car or the number on a plate. Its lines are centred.
class WorldText : public SpriteRenderer {
public:
    std::string text;
    std::shared_ptr<Font> font; ///< with none, nothing is drawn
    float fontSize = 0.3f;      ///< metres
    float maxWidth = infinity;  ///< metres; longer text shrinks to fit

private:
    const std::shared_ptr<Texture>& Picture() const override;
    float PixelsPerMetre() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<WorldText>(*this); }

    struct Lettering {
        std::string text;
        std::shared_ptr<Font> font;
        std::shared_ptr<Texture> picture;
    };
    mutable Lettering lettering;
};

} // namespace engine
