/*
 * Collects the meshes that one view has to draw and puts them in drawing order. The constructor
 * does it all: it culls drawables, asks the remaining ones to submit themselves, and sorts what
 * they added. While a drawable is being asked, its pointer and bounds are held as current, and
 * Add, AddProjection and DetailDistance rely on them. The sorted list points into the items, so
 * nothing may be added after sorting.
 */
#include "engine/render/pipeline/draw_list.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float smallestPixels = 1.5f;

// The order of the tests matters: being always on top outweighs blending and decals, and a decal
// outweighs the look of glass.
Queue QueueOf(const Material& material, int sortingLayer) {
    if (material.alwaysOnTop)
        return Queue::OnTop;
    if (!material.IsBlended())
        return material.decal ? Queue::OpaqueDecal : material.blend == Blend::Cutout ? Queue::Cutout : Queue::Opaque;
    if (material.decal)
        return sortingLayer > 0 ? Queue::DecalOverGlass : Queue::Decal;
    return material.look == Look::Glass ? Queue::Glass : Queue::Blended;
}

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(bounds.ClosestPoint(point), point);
}

} // namespace

// The projection's vertical scale times half the height: a scale of 1 and 1080 pixels give 540
// pixels per metre.
DrawList::DrawList(const View& view) : view(view), pixelsPerMetre(view.lens.Projection(1)[1][1] * view.size.y / 2) {
    const Frustum frustum(view.WorldToClip());
    // Those that submit last wait for a second pass, when the items of all others are already in
    // the list.
    std::vector<std::pair<Drawable*, Bounds>> last;
    for (Drawable* drawable : Drawable::All()) {
        if (!drawable->material || (view.shadowCastersOnly && !drawable->castsShadow) ||
            !view.cullingMask.Contains(drawable->GetNode().GetLayer()))
            continue;
        const Bounds bounds = drawable->WorldBounds();
        if (!frustum.Touches(bounds) || IsTooSmall(bounds))
            continue;
        if (drawable->SubmitsLast())
            last.emplace_back(drawable, bounds);
        else
            Ask(*drawable, bounds);
    }
    for (const auto& [drawable, bounds] : last)
        Ask(*drawable, bounds);
    Sort();
}

float DrawList::DetailDistance() const {
    return DistanceTo(currentBounds, view.detailOrigin) * view.detailScale;
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint) {
    const Queue queue = QueueOf(material, current->sortingLayer);
    // A view for shadows takes just opaque and cutout meshes, and none whose material has an
    // outline.
    if (mesh.Data().IsEmpty() || (view.shadowCastersOnly && (queue > Queue::Cutout || material.outline > 0)))
        return;
    // By its middle, a street that the camera stands on comes after the car that hides part of it.
    const float distance = glm::distance(currentBounds.Center(), view.position);
    items.push_back(
        {current, &mesh, &material, matrix, tint, currentBounds, distance, queue, glm::determinant(Mat3(matrix)) < 0});
}

// The distance here is a rank and not in metres. Sort puts larger distances first among items that
// are not opaque, so 1 goes before the 0 of additive light within the same sorting layer and
// order.
void DrawList::AddProjection(const Mesh& mesh, const Material& material) {
    // Light is added after the shadows, which would otherwise put out the neon under a car.
    const float distance = material.blend == Blend::Additive ? 0 : 1;
    if (!mesh.Data().IsEmpty())
        items.push_back(
            {current, &mesh, &material, Mat4(), colors::white, Bounds(), distance, Queue::Projection, false});
}

void DrawList::Ask(Drawable& drawable, const Bounds& bounds) {
    current = &drawable;
    currentBounds = bounds;
    drawable.Submit(*this);
}

// Both sides are multiplied by the distance, so a camera inside the bounds, at distance 0, divides
// by nothing and keeps the object. At 540 pixels per metre, a diagonal of 1 metre is dropped at
// 400 metres, as 540 < 600, and kept at 300.
bool DrawList::IsTooSmall(const Bounds& bounds) const {
    const float distance = view.lens.orthographic ? 1 : DistanceTo(bounds, view.position);
    return glm::length(bounds.Size()) * pixelsPerMetre < smallestPixels * distance;
}

void DrawList::Sort() {
    const auto kind = [](const DrawItem* item) {
        return std::tuple(item->queue, item->mesh, item->material, item->mirrored);
    };
    for (const DrawItem& item : items)
        sorted.push_back(&item);
    // Brings items of a kind together with the nearest first, which makes the first of each run
    // its leader.
    std::ranges::sort(sorted, {}, [&](const DrawItem* item) { return std::pair(kind(item), item->distance); });

    // Opaque items of a kind all take the place of the nearest among them, so that they are drawn as instances.
    using Rank = std::tuple<Queue, int, int, float, int, size_t>;
    std::vector<std::pair<Rank, const DrawItem*>> ranked;
    const DrawItem* leader = nullptr;
    for (const DrawItem* item : sorted) {
        const bool opaque = item->queue <= Queue::Cutout;
        if (!leader || !opaque || kind(leader) != kind(item))
            leader = item;
        const Drawable& owner = *leader->owner;
        // If mesh A lies at 2 and 9 metres and B at 5, the order is A, A, B, because both A rank
        // by 2. Blended items lead themselves and rank by negative distance, from far to near. The
        // running number is unique, so ties keep the earlier order and pointers are never
        // compared.
        ranked.emplace_back(Rank(item->queue, opaque ? 0 : owner.sortingLayer, opaque ? 0 : owner.sortingOrder,
                                 opaque ? leader->distance : -leader->distance, owner.InstanceId(), ranked.size()),
                            item);
    }
    std::ranges::sort(ranked);
    std::ranges::transform(ranked, sorted.begin(), [](const auto& entry) { return entry.second; });
}

} // namespace engine
