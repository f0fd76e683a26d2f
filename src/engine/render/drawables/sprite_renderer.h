#pragma once

#include "engine/render/drawables/drawable.h"

namespace engine {

/// A flat, unlit picture in the world, centred on its node and read from the node's -Z side.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer();

    /// In metres, before the node's scale.
    Vec2 Size() const;
    Bounds WorldBounds() const override;

    std::shared_ptr<Texture> texture; ///< takes the place of the material's; with none, nothing is drawn
    Color color = colors::white;
    float pixelsPerMetre = 100;
    bool flipX = false;
    bool flipY = false;
    bool facesCamera = false;

protected:
    // For a subclass that makes its own picture.
    virtual const std::shared_ptr<Texture>& Picture() const { return texture; }
    virtual float PixelsPerMetre() const { return pixelsPerMetre; }

private:
    void Submit(DrawList& list) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SpriteRenderer>(*this); }

    Material textured;
};

} // namespace engine
