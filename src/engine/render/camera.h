#pragma once

#include "engine/assets/image.h"
#include "engine/render/enlisted.h"
#include "engine/render/lens.h"
#include "engine/render/lighting/atmosphere.h"
#include "engine/scene/layers.h"

namespace engine {

class Texture;

/// Draws what lies along its node's +Z, every frame while it is enabled. Screen points are in pixels from the
/// bottom left of the window, or of the target.
class Camera : public Enlisted<Camera> {
public:
    enum class Role {
        World,   ///< starts a picture
        Overlay, ///< draws over the world and among the screens, which place it by its order
        Stacked, ///< an overlay that draws only while it is in the `stack` of an enabled camera
    };
    enum class Background { Sky, Color };

    /// The enabled world camera that is drawn to the window last, and so seen; none when there is none.
    static Ref<Camera> Main();

    /// The part of the window, or of the target, that it draws to.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 WorldToClip() const;

    /// The ray starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// In these, z is the distance in front of the camera, and negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// From (0, 0) at the bottom left of its picture to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 point) const;
    bool Sees(const Bounds& box) const { return Frustum(WorldToClip()).Touches(box); }

    // These work at once, also for a disabled camera and while frames are not drawn.

    void RenderToTarget();
    /// A picture with smooth edges, and clear where the background colour is.
    Image Photograph(IVec2 size);

    Lens lens;
    Role role = Role::World;
    int order = 0; ///< higher is drawn later
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky; ///< of a world camera
    Color backgroundColor = colors::black;
    Rect viewport{{0, 0}, {1, 1}};
    std::shared_ptr<Texture> target; ///< none for the window
    std::vector<Ref<Camera>> stack;
    bool fog = true;
    bool postEffects = true;
    /// Light of its own, as for a studio photograph, in place of the scene's environment, lights and probes.
    std::optional<Atmosphere> atmosphere;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Camera>(*this); }
    void Relink(const CloneMap& map) override;
};

} // namespace engine
