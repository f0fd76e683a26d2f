#include "engine/render/drawables/trail_renderer.h"

#include "engine/async/time.h"
#include "engine/scene/node.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    while (!marks.empty() && Time::Now() - marks.back().time > time)
        marks.pop_back();

    const Vec3 position = GetNode().Position();
    if (!emitting || (!marks.empty() && marks.front().position == position))
        return;
    // The newest mark travels with the node until it is far enough from the one before it.
    if (marks.size() >= 2 && glm::distance(marks[0].position, marks[1].position) < spacing)
        marks.pop_front();
    marks.push_front({position, Time::Now()});
}

std::vector<Ribbon::Knot> TrailRenderer::Knots() const {
    std::vector<Knot> knots;
    for (const Mark& mark : marks)
        knots.push_back({mark.position, InverseLerp(0, time, static_cast<float>(Time::Now() - mark.time))});
    return knots;
}

} // namespace engine
