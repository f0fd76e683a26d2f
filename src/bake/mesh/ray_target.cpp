/*
 * Finds the nearest triangle that a ray hits, through a tree of boxes laid out in one array. The
 * constructor numbers the triangles in `order`; Grow sorts them in place and appends each box
 * ahead of the boxes within it. Cast reads that array front to back without a stack, stepping to
 * the following entry when a box is crossed and jumping to `next` when it is missed. A hit from
 * CastAt shortens the reach, so whatever comes later must be nearer to count.
 */
#include "bake/mesh/ray_target.h"

#include <numeric>

namespace bake {
namespace {

constexpr uint32_t leafSize = 4;

// The ray is inside from its last entry between two opposite faces to its first exit, cut to 0 and
// `reach`. Where the direction is 0 the inverse is infinite, so that pair of faces either bounds
// nothing or rules the box out.
bool Crosses(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 a = (bounds.min - origin) * inverseDirection;
    const Vec3 b = (bounds.max - origin) * inverseDirection;
    const Vec3 in = glm::min(a, b);
    const Vec3 out = glm::max(a, b);
    return std::max(std::max(in.x, in.y), std::max(in.z, 0.0f)) <=
           std::min(std::min(out.x, out.y), std::min(out.z, reach));
}

} // namespace

RayTarget::RayTarget(MeshData source) : mesh(std::move(source)), order(mesh.TriangleCount()) {
    if (mesh.normals.empty())
        mesh.RecalculateNormals();
    std::iota(order.begin(), order.end(), 0);
    if (!order.empty())
        Grow(0, static_cast<uint32_t>(order.size()));
}

void RayTarget::Grow(uint32_t first, uint32_t count) {
    constexpr float margin = 1e-4f; // catches a ray that runs along a face of the box
    const auto run = std::span(order).subspan(first, count);
    // Three times the centre, which sorts the same without a division.
    const auto middle = [&](uint32_t triangle) {
        return Corner(triangle, 0) + Corner(triangle, 1) + Corner(triangle, 2);
    };
    Bounds bounds;
    Bounds middles;
    for (const uint32_t triangle : run) {
        middles.Encapsulate(middle(triangle));
        for (int corner = 0; corner < 3; ++corner)
            bounds.Encapsulate(Corner(triangle, corner));
    }

    // An index, since the calls below can reallocate `branches` and leave a reference dangling.
    const size_t index = branches.size();
    branches.push_back({{bounds.min - margin, bounds.max + margin}, first, count <= leafSize ? count : 0});
    if (count > leafSize) {
        const Vec3 size = middles.Size();
        const int longest = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        const uint32_t half = count / 2;
        // Splits by number, not by place, so it ends even when the middles coincide: 10 triangles
        // become 5 and 5, then 2 and 3 of each.
        std::ranges::nth_element(run, run.begin() + half, {}, [&](uint32_t each) { return middle(each)[longest]; });
        Grow(first, half);
        Grow(first + half, count - half);
    }
    // Known only once the branches within it are appended. For a leaf it is index + 1.
    branches[index].next = static_cast<uint32_t>(branches.size());
}

std::optional<RayTarget::Hit> RayTarget::Cast(const Ray& ray, float reach) const {
    const Vec3 inverseDirection = 1.0f / ray.direction;
    std::optional<Hit> nearest;
    for (size_t index = 0; index < branches.size();) {
        const Branch& branch = branches[index];
        if (!Crosses(branch.bounds, ray.origin, inverseDirection, reach)) {
            index = branch.next;
            continue;
        }
        for (uint32_t i = branch.first; i < branch.first + branch.count; ++i)
            if (const std::optional<Hit> hit = CastAt(order[i], ray, reach)) {
                nearest = hit;
                reach = hit->distance;
            }
        ++index;
    }
    return nearest;
}

std::optional<RayTarget::Hit> RayTarget::CastAt(uint32_t triangle, const Ray& ray, float reach) const {
    constexpr float overlap = 1e-4f; // lets no ray slip between two triangles
    const Vec3 first = Corner(triangle, 1) - Corner(triangle, 0);
    const Vec3 second = Corner(triangle, 2) - Corner(triangle, 0);
    const Vec3 offset = ray.origin - Corner(triangle, 0);
    const Vec3 across = glm::cross(ray.direction, second);
    const Vec3 along = glm::cross(offset, first);
    const float scale = 1 / glm::dot(first, across);
    const float u = glm::dot(offset, across) * scale;
    const float v = glm::dot(ray.direction, along) * scale;
    const float distance = glm::dot(second, along) * scale;
    // A triangle edge-on to the ray makes `scale` infinite and can give NaN, which fails these
    // tests and so counts as a miss.
    if (!(u >= -overlap && v >= -overlap && u + v <= 1 + overlap && distance > 0 && distance < reach))
        return std::nullopt;

    const auto normal = [&](int corner) { return mesh.normals[mesh.triangles[triangle * 3 + corner]]; };
    return Hit{distance, ray.At(distance), Normalized(normal(0) * (1 - u - v) + normal(1) * u + normal(2) * v)};
}

} // namespace bake
