/*
 * Converts between world, viewport and screen points, and draws a camera on demand into a texture.
 * The conversions rest on the pixel rectangle, worked out afresh on each call from the target, the
 * window or a fixed size when there is no renderer, so they follow a resize at once.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr IVec2 sizeWithoutWindow{1280, 720};
constexpr int photographOversampling = 2;

} // namespace

Ref<Camera> Camera::Main() {
    // Equal orders are settled by instance id, the higher winning, so the choice does not depend
    // on the list's sequence.
    const auto rank = [](const Camera* camera) { return std::pair(camera->order, camera->InstanceId()); };
    Camera* main = nullptr;
    for (Camera* camera : All())
        if (camera->role == Role::World && !camera->target && (!main || rank(camera) > rank(main)))
            main = camera;
    return main;
}

Rect Camera::PixelRect() const {
    const Renderer* renderer = Renderer::Find();
    const Vec2 size = target ? target->Size() : renderer ? renderer->ScreenSize() : sizeWithoutWindow;
    const Vec2 corner = glm::round(viewport.min * size);
    // Both corners are rounded, so viewports that share an edge meet without a gap. At least one
    // pixel remains each way, which keeps `Aspect` from dividing by zero.
    return {corner, glm::max(glm::round(viewport.max * size), corner + 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Mat4 Camera::WorldToClip() const {
    return lens.Projection(Aspect()) * ViewMatrix(GetNode().Position(), GetNode().Rotation());
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 start = ScreenToWorldPoint({point, lens.nearClip});
    // Two depths under the same pixel give the direction, which suits perspective and orthographic
    // lenses alike.
    return {start, Normalized(ScreenToWorldPoint({point, lens.nearClip + 100}) - start)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 place = WorldToViewportPoint(point);
    const Rect rect = PixelRect();
    return {rect.min + Vec2(place) * rect.Size(), place.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect rect = PixelRect();
    const float halfHeight =
        lens.orthographic ? lens.orthographicSize : point.z * std::tan(Radians(lens.fieldOfView / 2));
    const Vec2 middle = rect.Center() + lens.shift * rect.Size();
    // World units per pixel at that depth: with a 90 degree view, z = 10 and 720 pixels of height,
    // 360 pixels above the middle is 10 units up.
    const Vec2 across = (Vec2(point) - middle) * (2 * halfHeight / rect.Height());
    return GetNode().Position() + GetNode().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 clip = WorldToClip() * Vec4(point, 1);
    // In perspective, w is 0 level with the camera; such a point lands mid-picture instead of
    // dividing by zero.
    const Vec2 place = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {place * 0.5f + 0.5f, glm::dot(point - GetNode().Position(), GetNode().Forward())};
}

void Camera::RenderToTarget() {
    if (!target)
        throw Error("The camera {} has no target", GetNode().Path());
    Renderer::Get().DrawCamera(*this, target.get());
}

Image Camera::Photograph(IVec2 size) {
    // Drawn at twice the width and height, then shrunk, which smooths the edges: 1280x720 is drawn
    // as 2560x1440.
    const std::shared_ptr<Texture> film = Texture::RenderTarget(size * photographOversampling);
    Renderer::Get().DrawCamera(*this, film.get());
    return film->Read().Resized(size);
}

void Camera::Relink(const CloneMap& map) {
    // A clone starts with a copy of the original's stack, so its references have to be redirected.
    map.Redirect(stack);
}

} // namespace engine
