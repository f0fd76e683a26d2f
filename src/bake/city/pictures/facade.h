#pragma once

#include "bake/job.h"
#include "bake/texture/canvas.h"
#include "engine/base/random.h"

namespace bake {

/// A wall's picture by day, and beside it the light that its windows give at night. Walls are painted near white,
/// so that each building can tint them.
struct Facade {
    Facade(IVec2 size, Color wall);

    /// Glass that mirrors the sky by day, and is lit at night with that chance.
    void Pane(const Rect& area, float litChance);
    /// A pane in a frame, parted into `lights` across and up, with a sill.
    void Window(const Rect& area, IVec2 lights, float litChance);
    /// Hides what is behind it, by night too.
    void Solid(const Rect& area, const Brush& brush, float cornerRadius = 0);
    /// Darkens downwards from its top edge, as under a ledge.
    void Shadow(const Rect& area);

    void AddTo(Output& output, const std::string& surface) const;

    Canvas day;
    Canvas night;
    Random random{11};
};

} // namespace bake
