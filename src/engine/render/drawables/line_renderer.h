#pragma once

#include "engine/render/drawables/ribbon.h"

namespace engine {

/// A band through given points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool inWorldSpace = true; ///< else the points move with the node
    bool loops = false;

private:
    std::vector<Knot> Knots() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LineRenderer>(*this); }
};

} // namespace engine
