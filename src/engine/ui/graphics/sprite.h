#pragma once

#include "engine/ui/layout/layout_hints.h"

#include <memory>
#include <string_view>
#include <variant>

namespace engine {

class Font;
class Texture;

/// What an image shows: a picture, an icon or a rounded shape. It is a small value; the default one is no sprite at
/// all, which an image draws as a plain rectangle.
struct Sprite {
    struct Picture {
        std::shared_ptr<Texture> texture;
        Rect uv{{0, 0}, {1, 1}};
        Insets border; ///< texels that keep their size when it is sliced
    };

    struct Glyph {
        std::shared_ptr<Font> font;
        char32_t character = 0;
    };

    /// In canvas units.
    struct Shape {
        float radius = 0; ///< `infinity` gives a circle or a pill
        float stroke = 0; ///< above 0 it is only an outline
        float blur = 0;   ///< above 0 it is a soft shadow or glow
    };

    /// No sprite for a null texture. A render target will do.
    static Sprite Of(std::shared_ptr<Texture> texture, Insets border = {});
    /// The baked picture at that address; no sprite when there is none.
    static Sprite Load(std::string_view address);
    static Sprite Rounded(float radius) { return {Shape{radius}}; }
    static Sprite Outline(float radius, float stroke) { return {Shape{radius, stroke}}; }
    static Sprite Shadow(float radius, float blur) { return {Shape{radius, 0, blur}}; }

    explicit operator bool() const { return content.index() != 0; }
    /// In texels; zero for anything but a picture.
    Vec2 PictureSize() const;

    std::variant<std::monostate, Picture, Glyph, Shape> content;
};

} // namespace engine
