#pragma once

#include "engine/render/drawables/ribbon.h"

#include <deque>

namespace engine {

/// A band along the way that its node has come. It starts at the node and ends where it is `time` old.
class TrailRenderer : public Ribbon {
public:
    void Clear() { marks.clear(); }

    float time = 5;       ///< seconds
    float spacing = 0.3f; ///< metres between its points, at least
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        double time = 0;
    };

    void LateUpdate() override;
    std::vector<Knot> Knots() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TrailRenderer>(*this); }

    std::deque<Mark> marks; ///< newest first
};

} // namespace engine
